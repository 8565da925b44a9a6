# Prints the project's headers that the given sources include, directly or through other headers
# (quoted includes, looked up beside the including file, then in src/ and tests/, as the build's
# include paths do). Paths are relative to the repository, which is the working folder.
function normal(path,    parts, n, i, out, k, result) {
    n = split(path, parts, "/"); k = 0
    for (i = 1; i <= n; i++) {
        if (parts[i] == "" || parts[i] == ".") continue
        if (parts[i] == ".." && k > 0 && out[k] != "..") { k--; continue }
        out[++k] = parts[i]
    }
    result = ""
    for (i = 1; i <= k; i++) result = result (i > 1 ? "/" : "") out[i]
    return result
}
function readable(path,    line, ok) {
    ok = (getline line < path) >= 0
    close(path)
    return ok
}
function resolve(name, from,    dir, candidate) {
    dir = from; sub(/[^\/]*$/, "", dir)
    candidate = normal(dir name)
    if (readable(candidate)) return candidate
    if (readable("src/" name)) return normal("src/" name)
    if (readable("tests/" name)) return normal("tests/" name)
    return ""
}
function visit(file,    line, name, found) {
    if (file in seen) return
    seen[file] = 1
    if (file ~ /\.h$/) print file
    while ((getline line < file) > 0) {
        if (line !~ /^[ \t]*#[ \t]*include[ \t]*"/) continue
        name = line; sub(/^[ \t]*#[ \t]*include[ \t]*"/, "", name); sub(/".*/, "", name)
        found = resolve(name, file)
        if (found != "") visit(found)
    }
    close(file)
}
BEGIN { for (i = 1; i < ARGC; i++) visit(normal(ARGV[i])); exit }
