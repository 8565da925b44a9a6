#!/usr/bin/env bash
# The program's texts read as they were written. A source text that a Latin-1 view has garbled
# ("jelÃ¶lendÅ‘" for "jelölendő") shows as garbage on the screen and on paper, and so does an
# accented UTF-8 literal that the code itself hands to a Latin-1 view (QLatin1StringView,
# QLatin1String, QLatin1Char, QString::fromLatin1, the _L1 suffix): each byte of an accented
# letter becomes a character of its own. Every C++ file under the folders given is searched for
# both; the finds are listed and the check fails.
#   texts_read_as_written.sh folder...
set -euo pipefail
export LC_ALL=C

# The UTF-8 encoding of a letter in U+00C0..U+00FF (C3 xx) or U+0150..U+0171 (C5 90..C5 B1)
# read as Latin-1 or Windows-1252: "Ã" or "Å" followed by the reading of the continuation byte,
# a character in U+0080..U+00BF or one that Windows-1252 puts at 0x80..0x9F.
cp1252='\xe2\x80[\x93\x94\x98-\x9a\x9c-\x9e\xa0-\xa2\xa6\xb0\xb9\xba]|\xe2\x82\xac|\xe2\x84\xa2|\xc5[\x92\x93\xa0\xa1\xb8\xbd\xbe]|\xc6\x92|\xcb[\x86\x9c]'
garbled="\\xc3[\\x83\\x85](?:\\xc2[\\x80-\\xbf]|$cp1252)"
# A literal holding a byte above 0x7f under a Latin-1 view.
literal='"(?:[^"\\\\]|\\\\.)*[\x80-\xff](?:[^"\\\\]|\\\\.)*"'
latin1="(?:QLatin1StringView|QLatin1String|fromLatin1)(?:\\s+\\w+)?\\s*[({=]\\s*(?:u8)?$literal|$literal\\s*_L1\\b|QLatin1Char\\s*\\(\\s*'[^']*[\\x80-\\xff]"
pattern="$garbled|$latin1"

# The lines of file $1 that read wrongly.
finds() { grep -nP -- "$pattern" "$1" || true; }

# The check itself first: each row a line and whether it must be found.
self_check() {
    local sample failed=0 row expected line found
    sample=$(mktemp)
    trap 'rm -f "$sample"' RETURN
    local -a rows=(
        'yes|Hint(this, {u"Valamelyik pont jelÃ¶lendÅ‘ "_s}, 0, 0);'
        'yes|label->setText(u"TÃ¡rsasÃ¡g"_s);'
        'yes|u"Å±rlap"_s'
        $'yes|u"\xc3\x83\xc2\x81ltal\xc3\x83\xc2\xa1nos"_s'
        'yes|constexpr QLatin1StringView kChoose("Valamelyik pont jelölendő ");'
        'yes|const QString text = QString::fromLatin1("Társaság");'
        'yes|QLatin1String("Név")'
        'yes|auto name = "Jegyző"_L1;'
        'no|Hint(this, {u"Valamelyik pont jelölendő "_s}, 0, 0);'
        'no|constexpr QLatin1StringView kName("Alrovat");'
        'no|frame->setObjectName(QString::fromLatin1(name));'
        'no|u"ÁLTALÁNOS ÉS ŰRLAP: ő, ű, Ő, Ű, é"_s'
        'no|u"„Ügyvezető”"_s'
        'no|u"Összeg: 100 €"_s'
    )
    for row in "${rows[@]}"; do
        expected=${row%%|*}
        line=${row#*|}
        printf '%s\n' "$line" > "$sample"
        found=no
        [[ -n $(finds "$sample") ]] && found=yes
        if [[ $found != "$expected" ]]; then
            echo "the check itself is wrong: found=$found, expected=$expected: $line" >&2
            failed=1
        fi
    done
    return $failed
}

self_check
[[ $# -gt 0 ]] || { echo "usage: $0 folder..." >&2; exit 2; }
# One search over every file: a process per file cost most of the check's time.
set +e
hits=$(grep -rnP --include='*.cpp' --include='*.h' -- "$pattern" "$@")
found=$?
set -e
if [[ $found -eq 0 ]]; then
    echo "text that a Latin-1 view garbles:" >&2
    printf '%s\n' "$hits" >&2
    exit 1
fi
[[ $found -eq 1 ]] || exit 2
echo "every text of $* reads as written"
