#include "currency/rate_path.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using currency::JoinRatePath;

TEST(JoinRatePath, AddsNoSeparatorAtARoot) {
    struct Row {
        std::u16string directory;
        char16_t separator;
        std::u16string path;
    };
    const Row rows[] = {
        {u"C:\\", u'\\', u"C:\\CC.ini"},
        {u"C:\\Tools", u'\\', u"C:\\Tools\\CC.ini"},
        {u"\\\\server\\share\\x", u'\\', u"\\\\server\\share\\x\\CC.ini"},
        {u"/", u'/', u"/CC.ini"},
        {u"/opt/x", u'/', u"/opt/x/CC.ini"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.path.begin(), row.path.end()));
        EXPECT_EQ(JoinRatePath(row.directory, row.separator), row.path);
    }
}

} // namespace
