#pragma once

#include "ServerTree.h"

namespace nuvo::test {

// The demo stores: three categories, six stores with Arabic names and drawn
// pictures, catalogues, branch files and status dates; one store's catalogue
// holds 20 000 products. Drawing pictures needs a QGuiApplication.
bool writeDemoTree(const ServerTree& tree);

} // namespace nuvo::test
