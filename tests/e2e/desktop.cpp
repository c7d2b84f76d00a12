// The real program in a real window, worked by real keys and clicks.
#include "desktop.h"

#include "base/strings.h"

#include <algorithm>
#include <bit>
#include <map>
#include <sstream>

#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace tib {
namespace {

// SDL takes a press that follows a release at once for the server's own key repeat.
constexpr unsigned long KEY_GAP_MS = 5;

// Starts the program on an X server made for the test, sends it faked keys and mouse events
// through XTest, and judges it by the pixels and the size of its window. The window is looked up
// again for each action, because the program may replace it. Input functions return once the
// server has the events, not when the program has acted on them, so a test waits with one of the
// sees functions before it relies on the outcome. The destructor closes a program that is still
// running and expects status 0.
std::uint32_t component(unsigned long pixel, unsigned long mask)
{
    // With a 16-bit red mask of 0xf800 the shift is 11 and the largest value 31, so a red of 16
    // becomes 16 * 255 / 31 = 131.
    const int shift = std::countr_zero(mask);
    return ((pixel & mask) >> shift) * 255 / (mask >> shift);
}

} // namespace

// Opening the default display goes by DISPLAY, so the server must be up first; its member is
// declared before this one for that reason.
desktop::desktop(int depth) : server_(depth), display_(XOpenDisplay(nullptr))
{
    // The window can be replaced at any moment, and asking about the old one is no error here.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
}

desktop::~desktop()
{
    if (tib_ && tib_->running())
        close_window();
    // A test that has called result() itself has no program left here, and so may expect another
    // status than 0.
    if (tib_) {
        const process_result ending = result();
        EXPECT_EQ(ending.status, 0) << ending.err;
    }
    // Done before the members are destroyed, while the server is still running.
    XCloseDisplay(display_);
}

void desktop::start(command_line arguments)
{
    arguments.insert(arguments.begin(), TIB_PROGRAM);
    launch(arguments);
}

process_result desktop::result()
{
    // Waiting for the end first keeps a program that hangs from blocking wait() for ever; a status
    // of -1 then stands for the failure.
    const bool ended = eventually([this] { return !tib_->running(); });
    const process_result ending = ended ? tib_->wait() : process_result{-1, "", "it did not end"};
    // Gives up the finished process, so that the same test can start another.
    tib_.reset();
    return ending;
}

desktop::window desktop::find_window()
{
    Window root, parent;
    Window* children = nullptr;
    unsigned count = 0;
    // The children come in stacking order from the bottom up, so the last viewable one, which the
    // loop ends with, is the topmost.
    XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count);
    window found;
    for (unsigned i = 0; i < count; ++i) {
        // A window can go between the query and this call, which then returns zero and leaves it
        // out.
        XWindowAttributes is;
        if (XGetWindowAttributes(display_, children[i], &is) && is.map_state == IsViewable)
            found = {children[i], box_at({is.x, is.y}, {is.width, is.height})};
    }
    XFree(children);
    return found;
}

std::optional<std::uint32_t> desktop::colour_at(point at)
{
    // This gives null if the window is gone or the point lies outside it, and the callers take the
    // empty result for a colour not seen yet.
    XImage* image = XGetImage(display_, find_window().id, at.x, at.y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return std::nullopt;
    const unsigned long pixel = XGetPixel(image, 0, 0);
    const std::uint32_t colour = component(pixel, image->red_mask) << 16 |
                                 component(pixel, image->green_mask) << 8 |
                                 component(pixel, image->blue_mask);
    XDestroyImage(image);
    return colour;
}

KeyCode desktop::key_for(KeySym symbol)
{
    if (const KeyCode code = XKeysymToKeycode(display_, symbol))
        return code;
    // Not on the keyboard: give it a key that has nothing on it.
    int first = 0, last = 0, per_key = 0;
    XDisplayKeycodes(display_, &first, &last);
    // The table holds per_key symbols for each key code, one code after another, starting with the
    // first.
    KeySym* const table = XGetKeyboardMapping(display_, first, last - first + 1, &per_key);
    KeyCode spare = 0;
    for (int code = last; code >= first && !spare; --code) {
        const KeySym* const on_key = table + (code - first) * per_key;
        if (std::all_of(on_key, on_key + per_key, [](KeySym s) { return s == NoSymbol; }))
            spare = code;
    }
    XFree(table);
    if (spare) {
        // The new symbol is the key's first, so no Shift is needed for it. It stays there, and the
        // next call finds it at once.
        XChangeKeyboardMapping(display_, spare, 1, &symbol, 1);
        XSync(display_, False);
    }
    return spare;
}

void desktop::stroke(KeySym symbol, std::vector<KeySym> modifiers)
{
    // With no window manager, keys go to the window that the pointer is in.
    Window root, under_pointer;
    int ignored;
    unsigned buttons;
    XQueryPointer(display_, DefaultRootWindow(display_), &root, &under_pointer, &ignored, &ignored,
                  &ignored, &ignored, &buttons);
    // The pointer is not over any window, so it is brought just inside the program's.
    if (under_pointer == None)
        move_mouse({1, 1});

    const KeyCode code = key_for(symbol);
    ASSERT_NE(code, 0) << "no key for symbol " << symbol;
    // The symbol is not what the key gives by itself, so it takes Shift: "T" is found on the key
    // whose first symbol is "t".
    if (XkbKeycodeToKeysym(display_, code, 0, 0) != symbol)
        modifiers.push_back(XK_Shift_L);
    // Modifiers go down before the key and come up after it, or the program would see the bare
    // key.
    for (const KeySym modifier : modifiers)
        XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, modifier), True, 0);
    XTestFakeKeyEvent(display_, code, True, KEY_GAP_MS);
    XTestFakeKeyEvent(display_, code, False, 0);
    for (const KeySym modifier : modifiers)
        XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, modifier), False, KEY_GAP_MS);
    XSync(display_, False);
}

void desktop::keys(const std::string& names)
{
    const std::map<std::string, KeySym> modifiers = {
        {"alt", XK_Alt_L}, {"ctrl", XK_Control_L}, {"shift", XK_Shift_L}};
    std::istringstream words(names);
    for (std::string word; words >> word;) {
        // The word is split at its first plus, so it can hold one modifier: "alt+s" is Alt with
        // the key s. An unknown modifier makes at() throw.
        if (const std::size_t plus = word.find('+'); plus != std::string::npos)
            stroke(XStringToKeysym(&word[plus + 1]), {modifiers.at(word.substr(0, plus))});
        else
            stroke(XStringToKeysym(word.c_str()), {});
    }
}

void desktop::type(const std::string& text)
{
    for (const char character : text)
        stroke(character == '\n' ? XK_Return : character, {});
}

void desktop::move_mouse(point to)
{
    const box place = find_window().place;
    // XTest wants root coordinates, so the window's corner is added.
    XTestFakeMotionEvent(display_, 0, place.x0 + to.x, place.y0 + to.y, 0);
    XSync(display_, False);
}

void desktop::button(int number, bool down)
{
    XTestFakeButtonEvent(display_, number, down, KEY_GAP_MS);
    XSync(display_, False);
}

void desktop::click(point at, int number)
{
    move_mouse(at);
    button(number, true);
    button(number, false);
}

void desktop::expose_window()
{
    const auto [x, y, right, bottom] = find_window().place;
    // With no window manager the cover appears on top as soon as it is mapped. Destroying it at
    // once leaves the program an area to draw again.
    const Window cover = XCreateSimpleWindow(display_, DefaultRootWindow(display_), x, y, right - x,
                                             bottom - y, 0, 0, 0);
    XMapWindow(display_, cover);
    XDestroyWindow(display_, cover);
    XSync(display_, False);
}

void desktop::close_window()
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = find_window().id;
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    // The message names the protocol in its data, and the program is asked, not killed, so it can
    // still end in order.
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    XSendEvent(display_, event.xclient.window, False, NoEventMask, &event);
    XSync(display_, False);
}

testing::AssertionResult desktop::sees(point at, std::uint32_t colour)
{
    bool seen = false;
    // Gives up early when the program has ended, as the colour can no longer come.
    eventually([&] { return (seen = colour_at(at) == colour) || !tib_->running(); });
    // The colour is read once more for the message, and shows as ffffffff when there is none.
    return testing::AssertionResult(seen)
           << string_printf("(%d, %d) is %06x", at.x, at.y, colour_at(at).value_or(-1));
}

testing::AssertionResult desktop::has_size(extent size)
{
    return testing::AssertionResult(eventually([&] {
        const box place = find_window().place;
        return extent{place.width(), place.height()} == size;
    }));
}

testing::AssertionResult desktop::sees_cursor(int cell)
{
    // Cells run down columns of four, 126 pixels apart, with rows 94 apart. Cell 19 is in column 4
    // and row 3, so the point is (510, 345).
    return sees({6 + cell / 4 * 126, 63 + cell % 4 * 94}, LIGHT);
}

void desktop::answer(const std::string& key)
{
    ASSERT_TRUE(sees_message());
    keys(key);
    // Without this wait the next sees_message() could be satisfied by the box that was just
    // answered.
    ASSERT_TRUE(eventually([this] { return colour_at({320, 205}) != LIGHT; }));
}

} // namespace tib
