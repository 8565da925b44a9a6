# Lists the assertions of the tests that compare a time, and the tests that read a clock of the
# processor's time: a test asserts what the code does (a count of the work it did), never how fast
# the machine ran it. A bound against a hang goes through support/hangguard.h (EXPECT_NO_HANG,
# THangGuard), which gives the work twenty times its normal run; the benchmarks in bench/ time.
# Usage: awk -f scripts/timedassertions.awk <test sources>
FNR == 1 { statement = ""; start = 0 }
FILENAME ~ /support\/hangguard\.h$/ { next }
/^[ \t]*\/\// { next }
/clock_gettime|getrusage|CLOCK_(THREAD|PROCESS)_CPUTIME_ID|steady_clock::now|high_resolution_clock::now|std::clock\(/ {
    print FILENAME ":" FNR ": reads a clock for a time to compare: " trim($0)
}
statement == "" && /(EXPECT|ASSERT)_[A-Z_]+[ \t]*\(/ { start = FNR }
start {
    line = $0
    sub(/[ \t]*\/\/.*$/, "", line) # a comment on the line
    statement = statement " " line
    if (line ~ /;[ \t]*$/) {
        if (timed(statement))
            print FILENAME ":" start ": compares a time: " trim(statement)
        statement = ""
        start = 0
    }
}
function timed(text) {
    sub(/<<.*/, "", text) # what a failure prints may name a time
    return text ~ /[Ee]lapsed[ \t]*\(|nsecsElapsed|msecsSinceReference|[Mm]illisecond|[a-z0-9]Ms([^a-z]|$)|_ms([^a-z]|$)|[Mm]secs|[Cc]puTime|[Ww]allTime|[A-Za-z]Within([^A-Za-z]|$)/ ||
        text ~ /(^|[^A-Za-z_])(ms|secs|elapsed|duration|took|times?)([^A-Za-z0-9_(]|$)/
}
function trim(text) {
    gsub(/^[ \t]+|[ \t]+$/, "", text)
    gsub(/[ \t]+/, " ", text)
    return text
}
