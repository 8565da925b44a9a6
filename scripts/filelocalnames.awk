# Prints "<scope>::<name>\t<file>" for every name a source keeps for itself at namespace scope
# (in an anonymous namespace, or static); a function's name carries its parameter list, so overloads
# differ. scripts/test reads it to find two sources of one library that define the same name.
function reset() { depth = 0; anon = 0 }
FNR == 1 { reset() }
/^namespace[ \t]*[A-Za-z_0-9:]*[ \t]*\{/ {
    name = $0; sub(/^namespace[ \t]*/, "", name); sub(/[ \t]*\{.*/, "", name)
    depth++; ns[depth] = (name == "" ? "(anon)" : name)
    if (name == "") anon++
    next
}
/^\}[ \t]*\/\/ namespace/ { if (depth > 0) { if (ns[depth] == "(anon)") anon--; depth-- } ; next }
/^[ \t]|^$|^#|^\/\/|^\/\*|^\*|^\}|^template|^using|^extern|^friend|^public|^private|^protected|^[A-Z_]+\(|^Q_/ { next }
{
    line = $0
    isstatic = (line ~ /^static[ \t]/)
    if (!anon && !isstatic) next
    if (line ~ /operator/) next
    key = ""
    if (line ~ /^(struct|class|union|enum)[ \t]/) {
        if (line ~ /;[ \t]*$/ && line !~ /\{/) next
        t = line; sub(/^enum[ \t]+(class|struct)[ \t]+/, "enum ", t)
        split(t, w, /[ \t:{]+/); key = w[2]
    } else {
        head = line; paren = index(head, "(")
        cut = length(head) + 1
        n = split("( = { [ ;", stops, " ")
        for (i = 1; i <= n; i++) { p = index(head, stops[i]); if (p && p < cut) cut = p }
        pre = substr(head, 1, cut - 1); sub(/[ \t]+$/, "", pre)
        if (pre ~ /::[A-Za-z_0-9]*$/) next
        m = split(pre, w, /[^A-Za-z_0-9]+/); key = w[m]
        if (key == "" || key ~ /^[0-9]/) next
        if (substr(head, cut, 1) == "(") {
            if (line ~ /\);[ \t]*$/) next
            args = substr(head, cut); gsub(/[ \t]+/, " ", args); sub(/\)[^)]*$/, ")", args)
            key = key args
        }
    }
    scope = ""
    for (i = 1; i <= depth; i++) if (ns[i] != "(anon)") scope = scope ns[i] "::"
    print scope key "\t" FILENAME
}
