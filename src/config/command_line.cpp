// Reading the options on the command line.
#include "config/command_line.h"

#include "config/key_table.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include <getopt.h>

namespace tib {
namespace {

// getopt_long reports a short option by its letter, and a long one as this plus its row number.
constexpr int FIRST_ROW_CODE = UCHAR_MAX + 1;

int argument_kind(option_form form)
{
    if (form == option_form::bare)
        return no_argument;
    return form == option_form::required_value ? required_argument : optional_argument;
}

// Two spellings of one setting share the first one's code. That tells getopt_long that an
// abbreviation of both, such as --cent, is not ambiguous.
int long_option_code(const cfg_key& key)
{
    const auto first = std::find_if(cfglookup.begin(), cfglookup.end(), [&](const cfg_key& row) {
        return row.handler == key.handler && row.variable == key.variable;
    });
    return FIRST_ROW_CODE + static_cast<int>(first - cfglookup.begin());
}

std::vector<option> make_long_opts()
{
    std::vector<option> options;
    for (const cfg_key& key : cfglookup) {
        if (key.form != option_form::not_an_option)
            options.push_back({key.name, argument_kind(key.form), nullptr, long_option_code(key)});
    }
    options.push_back({});
    return options;
}

std::string make_short_opts()
{
    std::string letters;
    for (const cfg_key& key : cfglookup) {
        if (key.letter)
            letters += key.letter;
        if (key.letter && key.form == option_form::required_value)
            letters += ':';
    }
    return letters;
}

const cfg_key& key_for(int code)
{
    if (code >= FIRST_ROW_CODE)
        return cfglookup[code - FIRST_ROW_CODE];
    return *std::find_if(cfglookup.begin(), cfglookup.end(),
                         [code](const cfg_key& key) { return key.letter == code; });
}

} // namespace

int parse_options(int argc, char** argv)
{
    const std::vector<option> long_opts = make_long_opts();
    const std::string short_opts = make_short_opts();
    for (;;) {
        optarg = nullptr;
        const int code = getopt_long(argc, argv, short_opts.c_str(), long_opts.data(), nullptr);
        if (code == -1)
            return std::max(argc - optind, 0);
        if (code == '?') // getopt_long has said what is wrong
            std::exit(EXIT_FAILURE);
        const cfg_key& key = key_for(code);
        key.handler(optarg, key.variable);
    }
}

} // namespace tib
