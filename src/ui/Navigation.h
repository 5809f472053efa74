#pragma once

#include <functional>

namespace nuvo {

// How the main window shows the other windows; the program entry wires it.
struct Navigation {
    std::function<void(bool slides)> showShopping;
    std::function<void()> showServices;
    std::function<void()> showCamera;
};

} // namespace nuvo
