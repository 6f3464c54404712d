/*
 * Reads a level from a named file or from raw bytes, runs checkLevel on it, and formats the lines
 * that report the outcome. Both entry points share checkRead and differ only in the reader they
 * hand it.
 */
#include "check/map_file_check.h"

#include "platform/file_errors.h"
#include "platform/service_error.h"

namespace tessel {

namespace {

template <typename Read>
MapFileCheck checkRead(Read read) {
    MapFileCheck result;
    // A ServiceError becomes the error code and leaves the findings empty; any other exception
    // passes on to the caller.
    try {
        LevelPlaces places;
        const Level level = read(places);
        result.findings = checkLevel(level, places);
    } catch (const ServiceError& error) {
        result.errorCode = error.code;
    }
    return result;
}

}  // namespace

MapFileCheck checkMapFile(const std::string& fileName) {
    return checkRead([&](LevelPlaces& places) { return readLevelFile(fileName, &places); });
}

MapFileCheck checkMapText(std::string_view bytes) {
    return checkRead([&](LevelPlaces& places) { return readLevel(bytes, &places); });
}

std::string findingLine(const std::string& fileName, const Finding& finding) {
    return fileName + ":" + std::to_string(finding.place.line) + ":" + std::to_string(finding.place.field) + ": " +
           finding.text;
}

std::string readErrorLine(const std::string& fileName, int errorCode) { return fileName + ": " + errorLine(errorCode); }

}  // namespace tessel
