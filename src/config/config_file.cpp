// Reading the configuration file.
#include "config/config_file.h"

#include "base/files.h"
#include "config/key_table.h"
#include "config/messages.h"
#include "config/settings.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace tib {
namespace {

// Defaults are set first, then one file is read over them, so a setting that the file leaves out
// keeps its default. Each line is cut at a comment, split into a name and the rest, and handed to
// the handler that the key table gives for that name. The file name, line number and
// in_config_file flag are shared state, kept up to date while reading.
constexpr char SYSTEM_CONFIG_FILE[] = "/tib/etc/tib.conf";
constexpr char BLANKS[] = " \t";
constexpr std::size_t MAX_LINE_LENGTH = 1023;
constexpr std::size_t MAX_HOME_LENGTH = 1015;

const cfg_key& find_file_key(std::string_view name)
{
    const auto key = std::find_if(cfglookup.begin(), cfglookup.end(), [name](const cfg_key& row) {
        return row.file_ok && name == row.name;
    });
    if (key == cfglookup.end())
        config_error("bad variable name.");
    return *key;
}

void apply_line(const char* line)
{
    line += std::strspn(line, BLANKS);
    if (*line == '\0')
        return;
    const std::string_view name(line, std::strcspn(line, BLANKS));
    const char* value = line + name.size();
    value += std::strspn(value, BLANKS);

    const cfg_key& key = find_file_key(name);
    // A name with nothing after it passes null rather than an empty string, which is how the
    // handlers recognise a missing value.
    key.handler(*value ? value : nullptr, key.variable);
}

bool try_config_file(const std::string& config_path, const char* reported_name)
{
    const unique_file file(std::fopen(config_path.c_str(), "r"));
    if (!file)
        return false;
    config_file_name = reported_name;
    read_config_file(file.get());
    return true;
}

bool try_home_config_file()
{
    const char* home = std::getenv("HOME");
    return home && std::strlen(home) <= MAX_HOME_LENGTH &&
           try_config_file(std::string(home) + "/.tibrc", "~/.tibrc");
}

} // namespace

void load_config()
{
    config_set_defaults();
    in_config_file = true;
    // Only a home file that cannot be opened leads to the system one; an empty home file still
    // counts as found.
    if (!try_home_config_file())
        try_config_file(SYSTEM_CONFIG_FILE, SYSTEM_CONFIG_FILE);
    in_config_file = false;
}

void read_config_file(std::FILE* file)
{
    char config_line[MAX_LINE_LENGTH + 1];
    config_line_no = 0;
    while (std::fgets(config_line, sizeof config_line, file)) {
        ++config_line_no;
        // A # starts a comment anywhere in the line, even inside a value.
        config_line[std::strcspn(config_line, "#\n")] = '\0';
        apply_line(config_line);
    }
}

} // namespace tib
