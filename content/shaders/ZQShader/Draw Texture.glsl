// A drawing board's brush: its picture tinted by the colour, laid over what is painted already.
vec4 Shade() {
    return Sample(_MainTex, uv) * tint;
}
