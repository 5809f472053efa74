#pragma once

#include <QString>

namespace nuvo {

class UrlOpener;

// Whether an address may be handed to the system's opener: a valid http or https
// address with a host. Addresses come from the directory, a catalogue or a note;
// file:, a bare file name or javascript: would open whatever they name.
bool isWebAddress(const QString& address);

// Opens a web address, or throws FileError with a message naming the address.
void openWebAddress(UrlOpener& opener, const QString& address);

} // namespace nuvo
