// A picture times its colour, transparency included: a still picture that fades out.
vec4 Shade() {
    return Sample(_MainTex, uv) * tint;
}
