#pragma once
// Checking one map file as the command line and a web page show it.
#include <string>
#include <vector>

#include "check/level_check.h"

namespace tessel {

struct MapFileCheck {
    int errorCode = 0;  // the editor's error code when the file could not be read, else 0
    std::vector<Finding> findings;
    bool clean() const { return errorCode == 0 && findings.empty(); }
};

// Reads the file as "OPEN MAP" does and checks it.
MapFileCheck checkMapFile(const std::string& fileName);
// The same for the bytes of a file.
MapFileCheck checkMapText(std::string_view bytes);

// "NAME:LINE:FIELD: text"
std::string findingLine(const std::string& fileName, const Finding& finding);
// "NAME: ERROR 53: FILE NOT FOUND"
std::string readErrorLine(const std::string& fileName, int errorCode);

}  // namespace tessel
