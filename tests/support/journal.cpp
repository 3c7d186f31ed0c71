/*
 * Reads the journal file anew for each query and parses every complete line as one JSON record,
 * from which the queries pick by service, call or event name. Nothing is cached, so a later query
 * also sees what a running client has added since.
 */
#include "support/journal.h"

#include "base/text.h"

namespace brannock {

std::vector<Json> Journal::Lines() const {
    std::vector<Json> lines;
    std::string text = ReadFile(m_file);
    // Without any newline, rfind gives npos, and npos + 1 wraps to 0, so the whole text is erased
    // and no lines are left.
    text.erase(text.rfind('\n') + 1);  // A running client may be in the middle of a line.
    for (const std::string& line : Split(text, '\n', EmptyPieces::Drop)) lines.push_back(Json::Parse(line));
    return lines;
}

std::vector<std::string> Journal::Calls(std::string_view service) const {
    std::vector<std::string> calls;
    for (const Json& line : Lines()) {
        if (!Contains(line["service"].AsText(), service)) continue;
        calls.push_back(std::string(line["call"].AsText()) + line["args"].ToString());
    }
    return calls;
}

std::vector<Json> Journal::ArgumentsOf(std::string_view call) const {
    std::vector<Json> arguments;
    for (const Json& line : Lines()) {
        if (line["call"].AsText() == call) arguments.push_back(line["args"]);
    }
    return arguments;
}

std::vector<Json> Journal::Events(std::string_view name) const {
    std::vector<Json> events;
    for (const Json& arguments : ArgumentsOf("logCustomEvent")) {
        const std::vector<Json> items = arguments.Items();
        // Item 0 is the event's name. Item 2 is a string that itself holds JSON, hence the second
        // parse.
        if (items[0].AsText() == name) events.push_back(Json::Parse(items[2].AsText()));
    }
    return events;
}

std::vector<std::string> Journal::LaunchReports() const {
    std::vector<std::string> codes;
    for (const Json& report : Events("LaunchGameState")) codes.emplace_back(report["progress"].AsText());
    return codes;
}

}  // namespace brannock
