/*
 * Parses the indented text format into a tree of Line objects by recursive descent. The text is
 * cut into rows first; row_ then moves forward over them, and rest_ holds what is left of the
 * current row. ParseChildren decides by indentation which line owns a row, ParseWords reads one
 * line with its continuations, and ParseRawRows takes a raw block unparsed. The rows are views
 * into the caller's text, which must outlive the parse, while the resulting Lines own their
 * strings.
 */
#include <algorithm>

#include "content/files.h"
#include "content/source.h"

namespace wt::content {

class SourceParser {
public:
    SourceParser(std::string_view text, const std::string& fileName) : fileName_(fileName) {
        while (!text.empty()) {
            const std::string_view row = text.substr(0, text.find('\n'));
            // For a blank row find_last_not_of gives npos, and npos + 1 is 0, so the row is stored
            // empty. Any other row holds a non-space character, which IndentOf relies on.
            rows_.push_back(row.substr(0, row.find_last_not_of(" \r") + 1));
            text.remove_prefix(std::min(row.size() + 1, text.size()));
        }
    }

    Line Parse() {
        Line root;
        root.where_ = {fileName_, 1};
        // An indent of -1 lets rows at column 0 count as children of the root.
        ParseChildren(root, -1);
        return root;
    }

private:
    static int IndentOf(std::string_view row) { return static_cast<int>(row.find_first_not_of(' ')); }

    Location Here() const { return {fileName_, static_cast<int>(row_) + 1}; }

    /// Moves to the next row that says something; false at the end of the text.
    bool SkipToContent() {
        while (row_ < rows_.size() && (rows_[row_].empty() || rows_[row_][IndentOf(rows_[row_])] == '#')) ++row_;
        return row_ < rows_.size();
    }

    void ParseChildren(Line& parent, int parentIndent) {
        int siblingIndent = 0;
        while (SkipToContent() && IndentOf(rows_[row_]) > parentIndent) {
            const int indent = IndentOf(rows_[row_]);
            // The first child sets the indentation of its siblings: under a parent at 0, a child
            // at 4 followed by a row at 2 is refused.
            if (!parent.children_.empty() && indent != siblingIndent)
                Here().Fail("the indentation matches no line above");
            siblingIndent = indent;
            Line& line = parent.children_.emplace_back();
            if (ParseWords(line)) {
                ParseRawRows(line, indent);
            } else {
                ParseChildren(line, indent);
            }
        }
    }

    /// Reads one line and its continuations; true when it opens a raw block.
    bool ParseWords(Line& line) {
        line.where_ = Here();
        StartRow();
        line.keyword_ = TakeValue().Text();
        bool raw = false;
        while (SkipSpaces()) {
            if (TakeClosingMark('|')) {
                raw = true;
            } else if (TakeClosingMark('\\')) {
                // Here() follows row_, so values on a continuation row report that row's number.
                // Its indentation is free.
                ++row_;
                if (!SkipToContent()) line.Fail("the line is continued past the end of the file");
                StartRow();
            } else {
                ParseEntry(line);
            }
        }
        ++row_;
        return raw;
    }

    void ParseEntry(Line& line) {
        const size_t stop = rest_.find_first_of(" \"=");
        // The first space, quote or '=' decides: `at=0,1,0` is a field, while `"a=b"`, a bare word
        // and anything that starts with '=' are arguments.
        if (stop == std::string_view::npos || stop == 0 || rest_[stop] != '=') {
            line.args_.push_back({"", TakeValue()});
            return;
        }
        const std::string key(rest_.substr(0, stop));
        if (std::ranges::count(line.fields_, key, &Line::Entry::key) > 0) Here().Fail("'{}' is given twice", key);
        rest_.remove_prefix(stop + 1);
        line.fields_.push_back({key, TakeValue()});
    }

    void ParseRawRows(Line& line, int lineIndent) {
        const size_t first = row_;
        size_t margin = std::string_view::npos;
        for (; row_ < rows_.size() && (rows_[row_].empty() || IndentOf(rows_[row_]) > lineIndent); ++row_) {
            // An empty row gives npos and so leaves the margin alone. Rows indented by 8 and 6
            // have a margin of 6, and the first keeps two spaces.
            margin = std::min(margin, rows_[row_].find_first_not_of(' '));
        }
        for (size_t index = first; index < row_; ++index) {
            if (rows_[index].empty()) continue;
            line.rows_.emplace_back(std::string(rows_[index].substr(margin)),
                                    Location{fileName_, static_cast<int>(index) + 1});
        }
    }

    void StartRow() {
        rest_ = rows_[row_].substr(IndentOf(rows_[row_]));
        if (rest_.find('\t') != std::string_view::npos) Here().Fail("use spaces, not tabs");
    }

    /// False once only a comment or nothing is left of the row.
    bool SkipSpaces() {
        rest_.remove_prefix(std::min(rest_.find_first_not_of(' '), rest_.size()));
        return !rest_.empty() && rest_ != "#" && !rest_.starts_with("# ");
    }

    bool TakeClosingMark(char mark) {
        if (rest_.front() != mark) return false;
        const std::string_view before = rest_;
        rest_.remove_prefix(1);
        if (!SkipSpaces()) return true;
        // The mark was not the last thing on the row, so it is put back to be read as an ordinary
        // word.
        rest_ = before;
        return false;
    }

    Value TakeValue() {
        if (rest_.starts_with('"')) return TakeString();
        const std::string_view word = rest_.substr(0, rest_.find(' '));
        rest_.remove_prefix(word.size());
        return {std::string(word), Here()};
    }

    Value TakeString() {
        std::string text;
        for (size_t at = 1; at < rest_.size(); ++at) {
            if (rest_[at] == '"') {
                rest_.remove_prefix(at + 1);
                return {text, Here(), true};
            }
            const bool escaped = rest_[at] == '\\' && at + 1 < rest_.size();
            if (escaped) ++at;
            // `\n` becomes a line break; before any other character the backslash is just dropped,
            // so `\"` gives a quote.
            text += escaped && rest_[at] == 'n' ? '\n' : rest_[at];
        }
        Here().Fail("the closing quote is missing");
    }

    std::string fileName_;
    std::vector<std::string_view> rows_;
    size_t row_ = 0;
    std::string_view rest_;
};

Line ParseSource(std::string_view text, const std::string& fileName) {
    return SourceParser(text, fileName).Parse();
}

Line ReadSource(const std::string& path) {
    // The result of ReadFile lives until this whole expression ends, which is long enough for the
    // parser's views.
    return ParseSource(ReadFile(path), path);
}

}  // namespace wt::content
