/*
 * Reads a CLI11 command tree without altering it and turns it into text, so the commands and
 * options must be added before any of these functions is called. Walk flattens the tree into pairs
 * of full name and command, and ManualPage and BashCompletion build their output from that list.
 * UnknownCommand instead descends the tree along the words the user typed. Full names, joined by
 * single spaces, also serve as the states of the generated bash script. Nothing is kept between
 * calls.
 */
#include "CommandLine.h"

#include <CLI/CLI.hpp>
#include <sstream>

namespace Halvex::Cli {
namespace {

// The filter that accepts everything matters: without a filter CLI11 returns only the subcommands
// that were parsed, not those defined.
std::vector<const CLI::App*> Subcommands(const CLI::App& app) {
  return app.get_subcommands([](const CLI::App*) { return true; });
}

// In CLI11 an empty group hides an option from the help; such options are left out of the
// completion too.
std::vector<const CLI::Option*> Options(const CLI::App& app) {
  return app.get_options([](const CLI::Option* option) { return !option->get_group().empty(); });
}

const CLI::App* Find(const CLI::App& app, const std::string& name) {
  for (const CLI::App* sub : Subcommands(app))
    if (sub->get_name() == name) return sub;
  return nullptr;
}

// Text as roff shows it: backslashes, minus signs and lines that would read as requests escaped.
std::string Roff(const std::string& text) {
  std::string out;
  // The start of text counts as a line start, so a leading dot is escaped as well. For example
  // .a-b\c becomes \&.a\-b\ec, where \& prints nothing but stops roff from reading a request.
  bool lineStart = true;
  for (char c : text) {
    if (lineStart && (c == '.' || c == '\'')) out += "\\&";
    if (c == '\\')
      out += "\\e";
    else if (c == '-')
      out += "\\-";
    else
      out += c;
    lineStart = c == '\n';
  }
  return out;
}

// Every command below app, depth first, with its full name ("halvex settings list").
void Walk(const CLI::App& app, const std::string& name,
          std::vector<std::pair<std::string, const CLI::App*>>& commands) {
  // A command goes in before its children, so app itself is at index 0. Loops that want only the
  // subcommands start at 1.
  commands.emplace_back(name, &app);
  for (const CLI::App* sub : Subcommands(app)) Walk(*sub, name + " " + sub->get_name(), commands);
}

// Copies text unchanged, so names that go into the bash script must not contain a single quote.
std::string Quote(const std::string& text) { return "'" + text + "'"; }

}  // namespace

// The numbers are written out here and must be kept in step with the constants in CommandLine.h.
// There is no final newline; ManualPage adds one.
std::string ExitStatusText() {
  return "Exit status:\n"
         "  0    success (settings diff --exit-code: no differences)\n"
         "  1    the command failed, the reason on standard error (settings diff --exit-code:\n"
         "       the user's file differs from the defaults)\n"
         "  2    usage error: unknown command or option, missing or malformed argument\n"
         "  130  interrupted by Ctrl+C; nothing was left half written\n"
         "Results go to standard output; notes, progress and errors to standard error.";
}

std::string UnknownCommand(const CLI::App& app, const std::vector<std::string>& arguments) {
  const CLI::App* level = &app;
  std::string name = app.get_name();
  for (size_t i = 1; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // Where a command is expected, only switches come before it.
    if (!argument.empty() && argument[0] == '-') continue;
    // Here the word may be a positional argument, so judging it is left to the parser.
    if (Subcommands(*level).empty() || level->get_require_subcommand_min() == 0) return "";
    const CLI::App* next = Find(*level, argument);
    if (!next) {
      std::string known;
      for (const CLI::App* sub : Subcommands(*level)) known += (known.empty() ? "" : ", ") + sub->get_name();
      // If settings requires a subcommand, "halvex settings lst" gives: unknown command 'lst' for
      // 'halvex settings', followed by the names that exist there.
      return "unknown command " + Quote(argument) + " for " + Quote(name) + " (one of: " + known +
             "; see " + name + " --help)";
    }
    level = next;
    name += " " + argument;
  }
  return "";
}

std::string ManualPage(const CLI::App& app, const std::string& version) {
  std::vector<std::pair<std::string, const CLI::App*>> commands;
  Walk(app, app.get_name(), commands);
  std::ostringstream out;
  out << ".TH HALVEX 1 \"\" \"halvex " << version << "\" \"User Commands\"\n"
      << ".SH NAME\nhalvex \\- " << Roff(app.get_description()) << "\n"
      << ".SH SYNOPSIS\n.B halvex\n[\\fIOPTIONS\\fR] \\fICOMMAND\\fR [\\fIARGUMENTS\\fR]\n"
      << ".SH DESCRIPTION\n"
      << "Each command below is listed with its help, as \\fBhalvex\\fR \\fICOMMAND\\fR \\fB\\-\\-help\\fR "
         "prints it.\n"
      << "Results go to standard output; notes on what a command did, progress and errors go to "
         "standard error.\n";
  // .nf stops roff from refilling lines, which keeps the help's columns aligned until .fi.
  out << ".SH OPTIONS\n.nf\n" << Roff(app.help("", CLI::AppFormatMode::Normal)) << ".fi\n";
  out << ".SH COMMANDS\n";
  for (size_t i = 1; i < commands.size(); ++i) {
    const auto& [name, command] = commands[i];
    // "halvex settings list" gives "halvex settings", which help() puts before the command's own
    // name in the usage line. Names from index 1 on always contain a space, so rfind finds one.
    const std::string parent = name.substr(0, name.rfind(' '));
    out << ".SS \"" << Roff(name) << "\"\n.nf\n"
        << Roff(command->help(parent, CLI::AppFormatMode::Normal)) << ".fi\n";
  }
  out << ".SH \"EXIT STATUS\"\n.nf\n" << Roff(ExitStatusText()) << "\n.fi\n"
      << ".SH ENVIRONMENT\n.TP\n.B NO_COLOR\nWhen set and not empty, no colours (as \\fB\\-\\-no\\-color\\fR).\n"
      << ".SH FILES\n.TP\n.I /usr/share/halvex/sample/\nThe sample installation and user's data folder the "
         "commands use when no folder is given.\n";
  return out.str();
}

std::string BashCompletion(const CLI::App& app) {
  std::vector<std::pair<std::string, const CLI::App*>> commands;
  Walk(app, app.get_name(), commands);
  std::ostringstream out;
  out << "# bash completion for halvex (made by halvex --generate bash-completion)\n"
      << "_halvex() {\n"
      << "  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]} node=halvex i\n"
      << "  for ((i = 1; i < COMP_CWORD; i++)); do\n"
      << "    case \"$node ${COMP_WORDS[i]}\" in\n";
  // Each typed word that names a subcommand of the current node moves node one level down: halvex,
  // then "halvex settings". Other words match no pattern and leave node as it is.
  for (size_t i = 1; i < commands.size(); ++i) out << "      " << Quote(commands[i].first) << ") node=\"$node ${COMP_WORDS[i]}\" ;;\n";
  out << "    esac\n  done\n"
      << "  # An option's value: the shell's own completion (files).\n"
      << "  case \"$node|$prev\" in\n";
  std::string valued;
  for (const auto& [name, command] : commands)
    for (const CLI::Option* option : Options(*command)) {
      // Positionals have no name to type before their value, and a type size of 0 marks a flag,
      // which takes none.
      if (option->get_positional() || option->get_type_size() == 0) continue;
      for (const std::string& l : option->get_lnames()) valued += (valued.empty() ? "" : "|") + Quote(name + "|--" + l);
      for (const std::string& s : option->get_snames()) valued += (valued.empty() ? "" : "|") + Quote(name + "|-" + s);
    }
  // With no patterns the branch would be a bash syntax error, so it is left out. The empty
  // COMPREPLY hands over to the fallbacks named in the complete line.
  if (!valued.empty()) out << "    " << valued << ") COMPREPLY=(); return ;;\n";
  out << "  esac\n  local words=\n  case \"$node\" in\n";
  for (const auto& [name, command] : commands) {
    std::string words;
    for (const CLI::App* sub : Subcommands(*command)) words += " " + sub->get_name();
    for (const CLI::Option* option : Options(*command)) {
      for (const std::string& l : option->get_lnames()) words += " --" + l;
      for (const std::string& s : option->get_snames()) words += " -" + s;
    }
    if (name == app.get_name()) words += " --version";
    // words starts with a space, which substr(1) drops; on an empty string that call would throw,
    // hence the test.
    out << "    " << Quote(name) << ") words=" << Quote(words.empty() ? words : words.substr(1)) << " ;;\n";
  }
  out << "  esac\n"
      << "  COMPREPLY=($(compgen -W \"$words\" -- \"$cur\"))\n"
      << "}\n"
      << "complete -o bashdefault -o default -F _halvex halvex\n";
  return out.str();
}

}  // namespace Halvex::Cli
