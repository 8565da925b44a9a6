# Prints "<scope>::<name>\t<file>\t<target>" for the names at namespace scope that can meet in a
# batch (CMake's unity build), where the names of every source and of every header its sources
# include stay for the sources that follow.
#
# Of a source (.cpp): what it keeps for itself (target empty): in an anonymous namespace or static
# (types, functions, constants, the enumerators of an unscoped enum), every alias (using X = ...,
# typedef), namespace alias and enumerator at namespace scope, and the types, inline functions and
# constants it defines in a named namespace (no other source may define them again); an operator
# counts by its parameters' types. The names it brings in by a using-declaration have the
# declaration's text for target. The functions it defines for the rest of its library print with
# the target "(shared)": such a name clashes only with one another file keeps for itself. A macro
# the source leaves defined at its end prints as "#<name>" with the target "(macro)": it would
# stand in every later source of its batch.
#
# Of a header (.h): every name it declares at namespace scope (target "(header)", a macro
# "(header macro)"), so that scripts/test can tell a name a source keeps for itself from the names
# the headers of its library give: in a batch both meet, and a call meant for one is ambiguous or
# silently takes the other (argument-dependent lookup reaches a header's function from any
# namespace, through the arguments' types).
#
# A function counts by its name alone: two files' overloads would be chosen between in a batch.
function reset() { depth = 0; anon = 0; header = (FILENAME ~ /\.h$/); split("", macros) }
function scope(    s, i) {
    s = ""
    for (i = 1; i <= depth; i++) if (ns[i] != "(anon)") s = s ns[i] "::"
    return s
}
function emit(key, target) {
    if (header) target = "(header)"
    print scope() key "\t" FILENAME "\t" target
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
# An operator's key (or a hook's, see below): its symbol and its parameters' types (names and
# defaults left out), since only two operators of the same parameters meet.
function operatorkey(line,    text, head, params, n, i, p, key, name, w) {
    text = line
    while (text !~ /\)/ && (getline more) > 0) text = text " " more
    head = text
    if (head ~ /(^|[^A-Za-z_0-9])operator[^A-Za-z_0-9]/) { sub(/^.*operator[ \t]*/, "", head); name = "operator" }
    else { sub(/[ \t]*\(.*/, "", head); n = split(head, w, /[^A-Za-z_0-9]+/); name = w[n]; head = text; sub(/^[^(]*/, "", head) }
    if (head ~ /^\(\)/) { key = "()"; sub(/^\(\)/, "", head) }
    else { key = head; sub(/[ \t]*\(.*/, "", key); sub(/^[^(]*/, "", head) }
    params = head; sub(/^\(/, "", params); sub(/\).*/, "", params)
    n = split(params, p, ",")
    key = name key "("
    for (i = 1; i <= n; i++) {
        sub(/=.*/, "", p[i])
        if (p[i] ~ /[ \t&*][A-Za-z_][A-Za-z_0-9]*[ \t]*$/) sub(/[A-Za-z_][A-Za-z_0-9]*[ \t]*$/, "", p[i])
        gsub(/[ \t]/, "", p[i])
        key = key (i > 1 ? "," : "") p[i]
    }
    return key ")"
}
# The name a declaration's first line gives: the last word before its parameters, initialiser or
# end; empty for a qualified name (a member defined outside its class).
function declared(line,    head, cut, n, i, p, pre, w, m) {
    head = line
    cut = length(head) + 1
    n = split("( = { [ ;", stops, " ")
    for (i = 1; i <= n; i++) { p = index(head, stops[i]); if (p && p < cut) cut = p }
    pre = substr(head, 1, cut - 1); sub(/[ \t]+$/, "", pre)
    if (pre ~ /::[A-Za-z_0-9]*$/) return ""
    m = split(pre, w, /[^A-Za-z_0-9]+/)
    if (w[m] ~ /^[0-9]/) return ""
    declaredcall = (substr(head, cut, 1) == "(")
    declaredtyped = (pre ~ /[ \t*&>]/)
    return w[m]
}
FNR == 1 {
    if (NR > 1) leftmacros()
    reset()
}
END { leftmacros() }
function leftmacros(    name) {
    if (prevheader) { split("", macros); return }
    for (name in macros) print "#" name "\t" prevfile "\t(macro)"
    split("", macros)
}
{ prevfile = FILENAME; prevheader = header }
/^#[ \t]*define[ \t]+[A-Za-z_]/ {
    name = $0; sub(/^#[ \t]*define[ \t]+/, "", name); sub(/[^A-Za-z_0-9].*/, "", name)
    if (header) print "#" name "\t" FILENAME "\t(header macro)"
    else macros[name] = 1
    next
}
/^#[ \t]*undef[ \t]+[A-Za-z_]/ {
    name = $0; sub(/^#[ \t]*undef[ \t]+/, "", name); sub(/[^A-Za-z_0-9].*/, "", name)
    delete macros[name]
    next
}
/^namespace[ \t]+[A-Za-z_][A-Za-z_0-9]*[ \t]*=/ {
    name = $0; sub(/^namespace[ \t]+/, "", name); sub(/[ \t]*=.*/, "", name)
    emit(name, "")
    next
}
# (an empty namespace on one line opens none)
/^(inline[ \t]+)?namespace[ \t]*[A-Za-z_0-9:]*[ \t]*\{[ \t]*\}/ { next }
/^(inline[ \t]+)?namespace[ \t]*[A-Za-z_0-9:]*[ \t]*\{/ {
    name = $0; sub(/^(inline[ \t]+)?namespace[ \t]*/, "", name); sub(/[ \t]*\{.*/, "", name)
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
    if (anon || line ~ /^static/ || header) {
        t = line; sub(/^(static[ \t]+)?enum[ \t]+/, "", t); split(t, w, /[ \t:{]+/)
        if (w[1] != "") emit(w[1], "")
    }
    enumerators(line)
    next
}
/^[ \t]|^$|^#|^\/\/|^\/\*|^\*|^\}|^template|^using|^friend|^public|^private|^protected|^[A-Z_]+\(|^Q_/ { next }
/^extern[ \t]/ && !/^extern[ \t]+"/ {
    if (!header) next
    line = $0; sub(/^extern[ \t]+/, "", line)
    key = declared(line)
    if (key != "") emit(key, "")
    next
}
/^extern/ { next }
{
    line = $0
    isstatic = (line ~ /^static[ \t]/)
    # A nested class defined outside its class.
    if (line ~ /^(struct|class|union)[ \t]+[A-Za-z_0-9]+::/) next
    if (line ~ /(^|[^A-Za-z_0-9])operator[^A-Za-z_0-9]/) {
        # An operator a class declares for itself (a friend, a member) is indented; this one stands
        # at namespace scope.
        if (!header && !(line ~ /\);[ \t]*$/)) emit(operatorkey(line), (anon || isstatic) ? "" : "(defined)")
        next
    }
    if (line ~ /^[^(=]*[^A-Za-z_0-9](PrintTo|qHash|swap)[ \t]*\(/) {
        # The hooks that Google Test, Qt and the standard library find through the arguments'
        # types: a file's own is an overload for its own type, and counts like an operator.
        if (!header && !(line ~ /\);[ \t]*$/)) emit(operatorkey(line), (anon || isstatic) ? "" : "(defined)")
        next
    }
    if (header) {
        if (line ~ /^(struct|class|union|enum)[ \t]/) {
            t = line; sub(/^enum[ \t]+(class|struct)[ \t]+/, "enum ", t)
            split(t, w, /[ \t:{;]+/); key = w[2]
        } else key = declared(line)
        if (key != "") emit(key, "")
        next
    }
    if (!anon && !isstatic) {
        if (line ~ /^(struct|class|union|enum)[ \t]/) {
            # A type a source defines in a named namespace: two sources that define the same one
            # break the one-definition rule, and a batch holding both fails.
            if (line ~ /;[ \t]*$/ && line !~ /\{/) next
            t = line; sub(/^enum[ \t]+(class|struct)[ \t]+/, "enum ", t)
            split(t, w, /[ \t:{]+/)
            if (w[2] != "") emit(w[2], "(defined)")
            next
        }
        key = declared(line)
        if (key == "") next
        if (line ~ /^(inline|constexpr|const|constinit)[ \t]/ && !(declaredcall && line ~ /\);[ \t]*$/)) {
            # An inline function or a constant of a named namespace.
            emit(key, "(defined)")
            next
        }
        # A function the library shares (declared in a header): a name a file keeps for itself
        # must not stand beside it, for in a batch a call or an address meant for the one may
        # take the other.
        if (!declaredcall || line ~ /\);[ \t]*$/ || !declaredtyped) next
        emit(key, "(shared)")
        next
    }
    key = ""
    if (line ~ /^(struct|class|union|enum)[ \t]/) {
        if (line ~ /;[ \t]*$/ && line !~ /\{/) next
        t = line; sub(/^enum[ \t]+(class|struct)[ \t]+/, "enum ", t)
        split(t, w, /[ \t:{]+/); key = w[2]
    } else {
        key = declared(line)
        if (key == "") next
        # A declaration alone (its definition follows in the same file) counts once.
        if (declaredcall && line ~ /\);[ \t]*$/) next
    }
    emit(key, "")
}
