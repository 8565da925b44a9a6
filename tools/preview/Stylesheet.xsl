<?xml version="1.0" encoding="UTF-8"?>
<!-- Stand-in preview stylesheet: shows any request as nested lists of element names and texts. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="UTF-8"/>
  <xsl:template match="/">
    <html>
      <head>
        <meta charset="UTF-8"/>
        <title>Quintaro - előnézet</title>
        <style>body{font-family:Arial,sans-serif;font-size:10pt} ul{list-style:none;margin:0 0 0 1.2em;padding:0} .n{color:#555} .v{font-weight:bold}</style>
      </head>
      <body>
        <h1><xsl:value-of select="local-name(/*)"/></h1>
        <ul><xsl:apply-templates select="/*/*"/></ul>
      </body>
    </html>
  </xsl:template>
  <xsl:template match="*">
    <li>
      <span class="n"><xsl:value-of select="local-name()"/></span>
      <xsl:if test="normalize-space(text())">: <span class="v"><xsl:value-of select="normalize-space(text())"/></span></xsl:if>
      <xsl:if test="*"><ul><xsl:apply-templates select="*"/></ul></xsl:if>
    </li>
  </xsl:template>
</xsl:stylesheet>
