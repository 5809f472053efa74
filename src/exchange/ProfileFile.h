#pragma once

#include "Profile.h"
#include "TextFile.h"

#include <QString>

namespace nuvo {

// The profile file of the working directory as the main window keeps it. It is
// written in the encoding of the last file the window read (the profile itself,
// the login record, the directory or a catalogue), UTF-8 before any, so the
// profile keeps the form of the files it was made beside.
class ProfileFile {
public:
    explicit ProfileFile(QString currentDir)
        : m_currentDir(std::move(currentDir))
    {}

    // The profile as the file holds it, empty fields without the file.
    Profile load();
    // The login record with the values its file sets, when there is one.
    CompanyLogin loadCompanyLogin(const CompanyLogin& before);
    void save(const Profile& profile, ProfileLines which) const;

    // Another file was read: the profile is written in its encoding from now on.
    void follow(TextEncoding encoding) { m_encoding = encoding; }
    TextEncoding encoding() const { return m_encoding; }

private:
    QString m_currentDir;
    TextEncoding m_encoding = TextEncoding::Utf8;
};

} // namespace nuvo
