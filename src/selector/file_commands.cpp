// The dialogs round renaming, copying, moving and deleting, and keeping the list in step.
#include "selector/file_commands.h"

#include "base/files.h"
#include "base/strings.h"
#include "config/settings.h"
#include "screen/console.h"
#include "selector/entries.h"
#include "selector/file_ops.h"
#include "selector/progress.h"
#include "selector/selector_screen.h"
#include "ui/input_box.h"
#include "viewer/read_picture.h"

#include <span>

#include <unistd.h>

namespace tib {
namespace {

struct tagged_op {
    bool (*apply)(const std::string& name, const std::string& destdir);
    bool needs_destination;
    bool removes_entry;
    const char* verb;
    const char* verb_ing;
    const char* verb_ed;
    std::string_view progress_msg;
};

bool fs_delete_callback(const std::string& name, const std::string& /*destdir*/)
{
    return delete_file_and_thumb(name);
}

constexpr tagged_op COPY = {
    copy_file_to_dir, true, false, "copy", "copying", "copied", "Copying files - please wait"};
constexpr tagged_op MOVE = {
    move_file_to_dir, true, true, "move", "moving", "moved", "Moving files - please wait"};
constexpr tagged_op DELETE = {fs_delete_callback,
                              false,
                              true,
                              "delete",
                              "deleting",
                              "deleted",
                              "Deleting files - please wait"};

// Empty after Esc, as after an empty answer.
std::string ask_for_line(std::string_view prompt)
{
    return input_box(console_fd, prompt).value_or("");
}

bool single_delete_confirmed(const dir_entry& entry)
{
    return cfg.no_delete_single_prompt || fs_ask("Really delete " + entry.name + "?");
}

// With nothing tagged the run takes the file under the cursor, so the question names it. On a
// directory the run only says why it does nothing, so there is nothing to ask.
bool tagged_delete_confirmed(const dir_entry& at_cursor)
{
    if (!tagged_rows().empty())
        return cfg.no_delete_tagged_prompt || fs_ask("Really delete ALL tagged files?");
    return at_cursor.is_dir || single_delete_confirmed(at_cursor);
}

// Empty if the user named none, or has been told what is wrong with it.
std::string ask_for_destination(const tagged_op& op)
{
    std::string answer =
        ask_for_line(string_printf("Directory to %s to (or Esc to abort)", op.verb));
    if (answer.empty() || is_directory(answer))
        return answer;
    fs_tell(file_status(answer) ? "Error - destination is not a directory"
                                : "Error - directory cannot be accessed");
    return {};
}

// Stops at the first failure. `done` is kept up to date because Esc leaves this by a jump.
void apply_to_rows(const tagged_op& op, std::span<const int> rows, const std::string& destdir,
                   int& done)
{
    const int op_tagged_count = static_cast<int>(rows.size());
    if (op_tagged_count > 1)
        progress_box_open(op.progress_msg);
    while (done < op_tagged_count && op.apply(fs_entries[rows[done]].name, destdir)) {
        ++done;
        if (op_tagged_count > 1)
            progress_box_update(done * PROGRESS_UNITS_PER_STEP,
                                op_tagged_count * PROGRESS_UNITS_PER_STEP);
    }
}

void fs_remove_entries(std::span<const int> rows)
{
    for (const int row : rows)
        fs_entries[row].name.clear();
    std::erase_if(fs_entries, [](const dir_entry& entry) { return entry.name.empty(); });
}

void fs_tagged_op(int cursor, const tagged_op& op)
{
    std::vector<int> rows = tagged_rows();
    if (rows.empty() && fs_entries[cursor].is_dir) {
        fs_tell("No files tagged and cursor not on a file");
        return;
    }
    if (rows.empty())
        rows = {cursor};
    const std::string op_dest_dir = op.needs_destination ? ask_for_destination(op) : "";
    if (op.needs_destination && op_dest_dir.empty())
        return;

    int done = 0;
    if (!run_abandonable([&] { apply_to_rows(op, rows, op_dest_dir, done); }))
        fs_tell(string_printf("File %s aborted", op.verb));
    else if (done < std::ssize(rows))
        fs_tell(string_printf("Error %s %s", op.verb_ing, fs_entries[rows[done]].name.c_str()));
    else
        fs_tell(string_printf("File%s %s OK", done > 1 ? "s" : "", op.verb_ed));
    if (op.removes_entry)
        fs_remove_entries(std::span(rows).first(done));
}

} // namespace

void fs_rename_file(int cursor)
{
    dir_entry& entry = fs_entries[cursor];
    const std::string new_name = ask_for_line("Rename " + entry.name + " to what?");
    if (new_name.empty())
        return;
    if (new_name.find('/') != std::string::npos)
        return fs_tell("File must remain in current directory");

    switch (rename_file_and_thumb(entry.name, new_name)) {
    case rename_result::name_taken:
        return fs_tell("File already exists");
    case rename_result::failed:
        return fs_tell("Couldn't rename file");
    case rename_result::done:
        fs_set_entry_name(entry, new_name);
        fs_sort_entries();
    }
}

void fs_delete_file(int cursor)
{
    const dir_entry& entry = fs_entries[cursor];
    if (entry.is_dir)
        return;
    if (!single_delete_confirmed(entry))
        return;
    if (delete_file_and_thumb(entry.name))
        fs_remove_entries({&cursor, 1});
    else
        fs_tell("Unable to delete file!");
}

void fs_copy_tagged(int cursor)
{
    fs_tagged_op(cursor, COPY);
}

void fs_move_tagged(int cursor)
{
    fs_tagged_op(cursor, MOVE);
}

void fs_delete_tagged(int cursor)
{
    if (tagged_delete_confirmed(fs_entries[cursor]))
        fs_tagged_op(cursor, DELETE);
}

bool fs_goto_dir()
{
    const std::string path = ask_for_line("Go to which directory?");
    if (path.empty())
        return false;
    if (chdir(path.c_str()) == 0)
        return true;
    fs_tell("Error changing directory");
    return false;
}

} // namespace tib
