# Prints "<scope>::<name>\t<file>\t<target>" for every name a source puts at namespace scope for
# itself: what it keeps in an anonymous namespace or static (types, functions, constants, and the
# enumerators of an unscoped enum), every alias (using X = ..., typedef) and enumerator it declares
# at namespace scope, and the names it brings in by a using-declaration (the target is then the
# declaration's text, else empty). In a batch the names stay for the files that follow, so
# scripts/test takes any name two sources of one library print as a clash, unless both bring in
# the same entity by the same using-declaration. A function counts by its name alone: two files'
# overloads would be chosen between in a batch. The functions a source defines for the rest of its
# library print with the target "(shared)": such a name clashes only with one another file keeps
# for itself.
function reset() { depth = 0; anon = 0 }
function emit(key, target,    scope, i) {
    scope = ""
    for (i = 1; i <= depth; i++) if (ns[i] != "(anon)") scope = scope ns[i] "::"
    print scope key "\t" FILENAME "\t" target
}
# The enumerators of an unscoped enum whose body starts on this line (read on to its end).
function enumerators(line,    body, items, n, i, item) {
    body = line
    while (body !~ /\}/ && (getline more) > 0) body = body " " more
    sub(/^[^{]*\{/, "", body); sub(/\}.*/, "", body)
    gsub(/\/\/[^,]*/, "", body); gsub(/\/\*[^*]*\*\//, "", body)
    n = split(body, items, ",")
    for (i = 1; i <= n; i++) {
        item = items[i]; sub(/=.*/, "", item); gsub(/[ \t]/, "", item)
        if (item ~ /^[A-Za-z_][A-Za-z_0-9]*$/) emit(item, "")
    }
}
FNR == 1 { reset() }
/^namespace[ \t]*[A-Za-z_0-9:]*[ \t]*\{/ {
    name = $0; sub(/^namespace[ \t]*/, "", name); sub(/[ \t]*\{.*/, "", name)
    depth++; ns[depth] = (name == "" ? "(anon)" : name)
    if (name == "") anon++
    next
}
/^\}[ \t]*\/\/ namespace/ { if (depth > 0) { if (ns[depth] == "(anon)") anon--; depth-- } ; next }
# An alias, wherever it stands at namespace scope.
/^using[ \t]+[A-Za-z_][A-Za-z_0-9]*[ \t]*=/ {
    name = $0; sub(/^using[ \t]+/, "", name); sub(/[ \t]*=.*/, "", name)
    emit(name, "")
    next
}
/^typedef[ \t]/ {
    line = $0
    while (line !~ /;/ && (getline more) > 0) line = line " " more
    sub(/[ \t]*(\[[^]]*\])?[ \t]*;.*/, "", line); sub(/\)[ \t]*\(.*/, "", line)
    n = split(line, w, /[^A-Za-z_0-9]+/); name = w[n]
    if (name != "") emit(name, "")
    next
}
# A using-declaration (not a directive): its names, each with the entity it brings in.
/^using[ \t]/ && !/^using[ \t]+namespace[ \t]/ {
    line = $0
    while (line !~ /;/ && (getline more) > 0) line = line " " more
    sub(/^using[ \t]+/, "", line); sub(/[ \t]*;.*/, "", line)
    n = split(line, items, ",")
    for (i = 1; i <= n; i++) {
        item = items[i]; gsub(/[ \t]/, "", item); sub(/^typename/, "", item)
        m = split(item, w, "::"); emit(w[m], item)
    }
    next
}
# An unscoped enum's enumerators, wherever it stands at namespace scope.
/^(static[ \t]+)?enum[ \t]/ && !/^(static[ \t]+)?enum[ \t]+(class|struct)[ \t]/ && /\{/ {
    line = $0
    if (anon || line ~ /^static/) {
        t = line; sub(/^(static[ \t]+)?enum[ \t]+/, "", t); split(t, w, /[ \t:{]+/)
        if (w[1] != "") emit(w[1], "")
    }
    enumerators(line)
    next
}
/^[ \t]|^$|^#|^\/\/|^\/\*|^\*|^\}|^template|^using|^extern|^friend|^public|^private|^protected|^[A-Z_]+\(|^Q_/ { next }
{
    line = $0
    isstatic = (line ~ /^static[ \t]/)
    if (line ~ /operator/) next
    if (!anon && !isstatic) {
        # A function the library shares (declared in a header): a name a file keeps for itself
        # must not stand beside it, for in a batch a call or an address meant for the one may
        # take the other.
        if (line ~ /^(struct|class|union|enum|inline|constexpr|const|extern)[ \t]/) next
        head = line
        cut = length(head) + 1
        n = split("( = { [ ;", stops, " ")
        for (i = 1; i <= n; i++) { p = index(head, stops[i]); if (p && p < cut) cut = p }
        if (substr(head, cut, 1) != "(" || line ~ /\);[ \t]*$/) next
        pre = substr(head, 1, cut - 1); sub(/[ \t]+$/, "", pre)
        if (pre ~ /::[A-Za-z_0-9]*$/ || pre !~ /[ \t*&]/) next
        m = split(pre, w, /[^A-Za-z_0-9]+/); key = w[m]
        if (key != "" && key !~ /^[0-9]/) emit(key, "(shared)")
        next
    }
    key = ""
    if (line ~ /^(struct|class|union|enum)[ \t]/) {
        if (line ~ /;[ \t]*$/ && line !~ /\{/) next
        t = line; sub(/^enum[ \t]+(class|struct)[ \t]+/, "enum ", t)
        split(t, w, /[ \t:{]+/); key = w[2]
    } else {
        head = line
        cut = length(head) + 1
        n = split("( = { [ ;", stops, " ")
        for (i = 1; i <= n; i++) { p = index(head, stops[i]); if (p && p < cut) cut = p }
        pre = substr(head, 1, cut - 1); sub(/[ \t]+$/, "", pre)
        if (pre ~ /::[A-Za-z_0-9]*$/) next
        m = split(pre, w, /[^A-Za-z_0-9]+/); key = w[m]
        if (key == "" || key ~ /^[0-9]/) next
        # A declaration alone (its definition follows in the same file) counts once.
        if (substr(head, cut, 1) == "(" && line ~ /\);[ \t]*$/) next
    }
    emit(key, "")
}
