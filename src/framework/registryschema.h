#pragma once

// The host that serves the registry's schemas (request forms, founding documents), their XSDs and
// XSLTs. The namespaces are web addresses on it.
inline constexpr char16_t RegistrySchemaHost[] = u"cegjegyzek.example";
