#pragma once

// Answers shaped like the European Central Bank's daily file, for the tests of today's rate.

#include <string>

// The daily file with this day and these USD and ILS rates among others; an empty rate leaves
// that currency out.
inline std::string bankFile(const std::string& day, const std::string& dollars,
                            const std::string& shekels) {
    std::string cubes = "\t\t\t<Cube currency='JPY' rate='162.43'/>\n";
    if (!dollars.empty())
        cubes += "\t\t\t<Cube currency='USD' rate='" + dollars + "'/>\n";
    cubes += "\t\t\t<Cube currency='GBP' rate='0.8612'/>\n";
    if (!shekels.empty())
        cubes += "\t\t\t<Cube currency='ILS' rate='" + shekels + "'/>\n";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<gesmes:Envelope xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\" "
           "xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref\">\n"
           "\t<gesmes:subject>Reference rates</gesmes:subject>\n"
           "\t<gesmes:Sender>\n\t\t<gesmes:name>European Central Bank</gesmes:name>\n"
           "\t</gesmes:Sender>\n"
           "\t<Cube>\n\t\t<Cube time='" +
           day + "'>\n" + cubes + "\t\t</Cube>\n\t</Cube>\n</gesmes:Envelope>\n";
}

// file with every piece in it replaced.
inline std::string replaced(std::string file, const std::string& piece,
                            const std::string& replacement) {
    for (auto at = file.find(piece); at != std::string::npos;
         at = file.find(piece, at + replacement.size()))
        file.replace(at, piece.size(), replacement);
    return file;
}

// A document type declaring an entity, put before the root of file.
inline std::string withEntity(const std::string& file) {
    return replaced(file, "<gesmes:Envelope",
                    "<!DOCTYPE gesmes:Envelope [<!ENTITY usd \"1.0802\">]>\n<gesmes:Envelope");
}
