/*
 * Asks ICU for the host's time zone and gives its long English name for standard time, even while
 * daylight saving is in force, or nothing when the zone is unknown.
 */
#include <memory>

#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include "engine/application.h"

namespace brannock::engine {

std::optional<std::string> Application::TimeZoneStandardName() {
    const std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::detectHostTimeZone());
    if (!zone || *zone == icu::TimeZone::getUnknown()) return std::nullopt;
    icu::UnicodeString name;
    zone->getDisplayName(false, icu::TimeZone::LONG, icu::Locale::getEnglish(), name);
    std::string text;
    return name.toUTF8String(text);
}

}  // namespace brannock::engine
