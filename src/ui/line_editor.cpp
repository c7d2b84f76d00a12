// Editing one line of text, key by key.
#include "ui/line_editor.h"

namespace tib {
namespace {

// Applies one key at a time to a line of text and its cursor. Printable ASCII is typed, and any
// other key is looked up in a table built at compile time from the bindings, where an empty entry
// means that the key is ignored. The commands keep the cursor between 0 and the length of the
// text, which the insertions and erasures rely on.
void cursor_to_start(edited_line& line)
{
    line.cursor = 0;
}

void cursor_to_end(edited_line& line)
{
    line.cursor = line.text.size();
}

void cursor_left(edited_line& line)
{
    if (line.cursor > 0)
        --line.cursor;
}

void cursor_right(edited_line& line)
{
    if (line.cursor < line.text.size())
        ++line.cursor;
}

void delete_forward(edited_line& line)
{
    // At the end of the text this erases nothing, as std::string accepts an index equal to its
    // size.
    line.text.erase(line.cursor, 1);
}

void delete_backward(edited_line& line)
{
    if (line.cursor > 0)
        line.text.erase(--line.cursor, 1);
}

void toggle_inserting(edited_line& line)
{
    line.inserting = !line.inserting;
}

void type_character(edited_line& line, char character)
{
    // Overwriting at the end appends instead. The length limit is tested just where the text
    // grows, so a full line can still be overwritten.
    if (!line.inserting && line.cursor < line.text.size())
        line.text[line.cursor++] = character;
    else if (line.text.size() < MAX_LINE_LENGTH)
        line.text.insert(line.cursor++, 1, character);
}

using edit_command = void (*)(edited_line&);

constexpr key_binding<edit_command> bindings[] = {
    {{KEY_HOME, ctrl('A')}, cursor_to_start},  {{KEY_END, ctrl('E')}, cursor_to_end},
    {{KEY_LEFT, ctrl('B')}, cursor_left},      {{KEY_RIGHT, ctrl('F')}, cursor_right},
    {{KEY_DELETE, ctrl('D')}, delete_forward}, {{KEY_BACKSPACE, KEY_DEL}, delete_backward},
    {{KEY_INSERT, KEY_TAB}, toggle_inserting},
};
constexpr auto key_table = make_key_table(bindings);

} // namespace

void edit_line(edited_line& line, key_code key)
{
    if (key >= ' ' && key <= '~')
        type_character(line, static_cast<char>(key));
    else if (const edit_command command = key_table[key])
        command(line);
}

} // namespace tib
