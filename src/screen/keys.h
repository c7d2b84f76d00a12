// Key codes, and tables that bind them to commands.
#pragma once

#include <array>
#include <cstddef>

namespace tib {

// A character from 1 to 127, that plus 128 when Alt is held, or one of the codes below.
using key_code = int;

enum : key_code {
    KEY_NONE = 0,
    KEY_BACKSPACE = 8,
    KEY_TAB = 9,
    KEY_ENTER = 10,
    KEY_ESC = 27,
    KEY_DEL = 127, // the character; the key marked Delete is KEY_DELETE
    KEY_CTRL_SPACE = 128,
    KEY_F1 = 257,
    KEY_SHIFT_F1 = 267, // F11 and F12 share their codes with Shift-F1 and Shift-F2
    KEY_LEFT = 512,
    KEY_DOWN,
    KEY_UP,
    KEY_RIGHT,
    KEY_HOME,
    KEY_END,
    KEY_PAGE_UP,
    KEY_PAGE_DOWN,
    KEY_INSERT,
    KEY_DELETE,
    KEY_COUNT,
};

constexpr key_code ctrl(char capital)
{
    return capital - 'A' + 1;
}

constexpr key_code alt(key_code character)
{
    return 128 + character;
}

constexpr key_code f_key(int number)
{
    return KEY_F1 + number - 1;
}

constexpr key_code shift_f_key(int number)
{
    return KEY_SHIFT_F1 + number - 1;
}

// Up to four keys and what they stand for: a command, or another key.
template <typename Action>
struct key_binding {
    std::array<key_code, 4> keys;
    Action action;
};

// The bindings as a table indexed by key code. Keys that are not bound hold a null action.
template <typename Action, std::size_t Count>
consteval auto make_key_table(const key_binding<Action> (&bindings)[Count])
{
    std::array<Action, KEY_COUNT> table{};
    for (const key_binding<Action>& binding : bindings) {
        for (const key_code key : binding.keys) {
            if (key != KEY_NONE)
                table[key] = binding.action;
        }
    }
    return table;
}

// What the key stands for in a table of stand-in keys; itself if it is not there.
constexpr key_code translate_key(const std::array<key_code, KEY_COUNT>& table, key_code key)
{
    return table[key] != KEY_NONE ? table[key] : key;
}

} // namespace tib
