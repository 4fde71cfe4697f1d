#pragma once

// Answers shaped like the banks' own, for the tests of the readers and of today's rate: the
// European Central Bank's daily and 90-day files, and the Bank of Israel's SDMX-CSV.

#include <string>
#include <utility>
#include <vector>

// One day of the European Central Bank's file: its USD and ILS rates to the euro; an empty rate
// leaves that currency out.
struct EcbDay {
    std::string day;
    std::string dollars;
    std::string shekels;
};

// The bank's file with these days, in the order given (the bank writes the latest first), each
// with other currencies around USD and ILS.
inline std::string ecbFile(const std::vector<EcbDay>& days) {
    std::string cubes;
    for (const EcbDay& day : days) {
        cubes += "\t\t<Cube time='" + day.day + "'>\n\t\t\t<Cube currency='JPY' rate='162.43'/>\n";
        if (!day.dollars.empty())
            cubes += "\t\t\t<Cube currency='USD' rate='" + day.dollars + "'/>\n";
        cubes += "\t\t\t<Cube currency='GBP' rate='0.8612'/>\n";
        if (!day.shekels.empty())
            cubes += "\t\t\t<Cube currency='ILS' rate='" + day.shekels + "'/>\n";
        cubes += "\t\t</Cube>\n";
    }
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<gesmes:Envelope xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\" "
           "xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref\">\n"
           "\t<gesmes:subject>Reference rates</gesmes:subject>\n"
           "\t<gesmes:Sender>\n\t\t<gesmes:name>European Central Bank</gesmes:name>\n"
           "\t</gesmes:Sender>\n"
           "\t<Cube>\n" +
           cubes + "\t</Cube>\n</gesmes:Envelope>\n";
}

// The daily file with this day and these USD and ILS rates among others.
inline std::string bankFile(const std::string& day, const std::string& dollars,
                            const std::string& shekels) {
    return ecbFile({{day, dollars, shekels}});
}

// The Bank of Israel's header line, as it documents it.
inline const std::string kBoiHeader =
    "SERIES_CODE,FREQ,BASE_CURRENCY,COUNTER_CURRENCY,UNIT_MEASURE,DATA_TYPE,DATA_SOURCE,"
    "TIME_COLLECT,CONF_STATUS,PUB_WEBSITE,UNIT_MULT,COMMENTS,TIME_PERIOD,OBS_VALUE,"
    "RELEASE_STATUS\n";

// One line under kBoiHeader: the dollar's representative rate of day, value shekels for
// 10^multiplier dollars.
inline std::string boiLine(const std::string& day, const std::string& value,
                           const std::string& multiplier = "0",
                           const std::string& series = "RER_USD_ILS") {
    return series + ",D,USD,ILS,ILS,OF00,BOI_MRKT,V,F,Y," + multiplier + ",," + day + "," + value +
           ",YP\n";
}

// The Bank of Israel's answer with these days and values, in the order given.
inline std::string boiAnswer(const std::vector<std::pair<std::string, std::string>>& days) {
    std::string answer = kBoiHeader;
    for (const auto& [day, value] : days)
        answer += boiLine(day, value);
    return answer;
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
