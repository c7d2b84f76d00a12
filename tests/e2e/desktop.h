// The real program in a real window, worked by real keys and clicks.
#pragma once

#include "support/pictures.h"
#include "support/scratch_dir.h"
#include "support/x_server.h"

#include <gmock/gmock.h>

struct _XDisplay;

namespace tib {

// The interface's default colours, on the screen.
constexpr std::uint32_t LIGHT = 0xa1a1a1;
constexpr std::uint32_t MEDIUM = 0x797979;

constexpr int LEFT_BUTTON = 1;
constexpr int RIGHT_BUTTON = 3;

class desktop : public testing::Test {
protected:
    explicit desktop(int depth = 24);
    ~desktop() override;

    void start(command_line arguments);
    void launch(const command_line& command) { tib_.emplace(command); }

    // Waits for the program to end by itself.
    process_result result();

    // X key names with blanks between them, such as "Down T Return alt+s ctrl+Q shift+F1". A
    // symbol that no key has is put on a spare one; the program may take the first press of it
    // for the change of keyboard that it is.
    void keys(const std::string& names);
    void type(const std::string& text);

    // Points are relative to the window.
    void move_mouse(point to);
    void button(int number, bool down);
    void click(point at, int number = LEFT_BUTTON);

    // Wipes the window, as another one passing over it would.
    void expose_window();

    // Asks the window to close, as a window manager does.
    void close_window();

    std::optional<std::uint32_t> colour_at(point at);

    // Each of these waits for what it names.
    testing::AssertionResult sees(point at, std::uint32_t colour);
    testing::AssertionResult has_size(extent size);
    testing::AssertionResult sees_picture(std::uint32_t colour) { return sees({320, 240}, colour); }

    // The selector's cursor on a cell, and a message box, at 640x480 with thumbnails on.
    testing::AssertionResult sees_cursor(int cell);
    testing::AssertionResult sees_message() { return sees({320, 205}, LIGHT); }

    // Waits for a message box, answers it, and waits for it to go.
    void answer(const std::string& key = "Return");

    pid_t pid() const { return tib_->pid(); }

private:
    struct window {
        unsigned long id = 0;
        box place = {0, 0, -1, -1};
    };
    window find_window();
    unsigned char key_for(unsigned long symbol);
    void stroke(unsigned long symbol, std::vector<unsigned long> modifiers);

    scratch_dir scratch_;
    x_server server_;
    _XDisplay* display_;
    std::optional<process> tib_;
};

} // namespace tib
