// The real window, on a display of the test's own, where the machine has one to lend.
#include <algorithm>
#include <csignal>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include "base/collections.h"
#include "base/text.h"
#include "support/journey.h"

namespace brannock {
namespace {

bool IsOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    for (const std::string& folder : Split(path ? path : "", ':', EmptyPieces::Drop)) {
        if (access((Path(folder) / program).c_str(), X_OK) == 0) return true;
    }
    return false;
}

// The columns at the right of the window's middle row that are black, as a band that nothing was drawn on would be.
// Read from the screen, where a window shows: columns that lie beyond the screen's edge count as black.
struct Picture {
    int width = 0, height = 0, blackAtRight = 0;
};

Picture Grab(const std::string& display, unsigned long window) {
    ::Display* connection = XOpenDisplay(display.c_str());
    if (!connection) throw Error("Cannot reach the display " + display);
    XWindowAttributes attributes{}, screen{};
    XGetWindowAttributes(connection, window, &attributes);
    const ::Window root = DefaultRootWindow(connection);
    XGetWindowAttributes(connection, root, &screen);
    int x = 0, y = 0;
    ::Window child = 0;
    XTranslateCoordinates(connection, window, root, 0, 0, &x, &y, &child);
    Picture picture{.width = attributes.width, .height = attributes.height};
    const int shown = std::clamp(screen.width - x, 0, picture.width);
    picture.blackAtRight = picture.width - shown;
    XImage* image = shown > 0 && x >= 0
                        ? XGetImage(connection, root, x, y + picture.height / 2, shown, 1, AllPlanes, ZPixmap)
                        : nullptr;
    if (image) {
        for (int column = shown - 1; column >= 0 && XGetPixel(image, column, 0) == 0; --column) {
            ++picture.blackAtRight;
        }
        XDestroyImage(image);
    }
    XCloseDisplay(connection);
    return picture;
}

using WindowJourney = Journey;

// A window moved into the corner first, and one that opened shrunk to a tall screen and grows past its right edge
// where it stands. Neither has a sound device.
TEST_F(WindowJourney, AResizedWindowIsDrawnToItsEdgesAndAMissingSoundDeviceTakesOneLine) {
    if (!IsOnPath("Xvfb") || !IsOnPath("xdotool")) GTEST_SKIP() << "No Xvfb or xdotool to lend a display";
    struct Case {
        std::string screen;
        bool isMovedFirst;
    };
    for (const auto& [screen, isMovedFirst] : {Case{"1600x1200x24", true}, Case{"1280x2000x24", false}}) {
        SCOPED_TRACE(screen);
        ClientProcess server({"-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp"}, "Xvfb");
        const std::string display = ":" + server.NextLine().value_or("");
        setenv("DISPLAY", display.c_str(), 1);
        unsetenv("WAYLAND_DISPLAY");
        // The window system's libraries keep memory to the end.
        setenv("LSAN_OPTIONS", "detect_leaks=0", 1);
        // A sound device that no machine has.
        setenv("SDL_AUDIODRIVER", "alsa", 1);
        setenv("AUDIODEV", "brannock-none", 1);

        Script(R"(
            const size = () => `${native.Screen.Width}x${native.Screen.Height}`, first = size();
            print('shown');
            await until(() => size() !== first);
            await frames(10);
            print('resized', size());
            await until(() => false);)");
        const auto client = Start({"--window", "--real-time"});
        ASSERT_TRUE(client->WaitForLine("shown"));
        ClientProcess finder({"search", "--sync", "--name", "^Brannock$"}, "xdotool");
        const std::string window = finder.NextLine().value_or("");
        if (isMovedFirst) {
            ASSERT_EQ(ClientProcess({"windowmove", window, "0", "0"}, "xdotool").Wait().status, 0);
        }
        ASSERT_EQ(ClientProcess({"windowsize", window, "1200", "900"}, "xdotool").Wait().status, 0);
        // The layout takes the window's size.
        ASSERT_TRUE(client->WaitForLine("resized 1200x900"));

        const Picture picture = Grab(display, std::stoul(window));
        EXPECT_EQ(picture.width, 1200);
        EXPECT_EQ(picture.height, 900);
        EXPECT_EQ(picture.blackAtRight, 0);
        client->Signal(SIGINT);
        const ClientProcess::Result result = client->Wait();
        EXPECT_EQ(result.status, 0);
        // One line for the missing sound, none of the sound library's own.
        const std::string_view log = result.log;
        EXPECT_NE(log.find("[info] There is no sound device ("), std::string::npos);
        EXPECT_NE(log.find("): the game plays without sound.\n"), std::string::npos);
        EXPECT_EQ(log.find("ALSA lib"), std::string::npos);
        // Killed, the server would leave its lock behind.
        server.Signal(SIGTERM);
        server.Wait();
    }
}

}  // namespace
}  // namespace brannock
