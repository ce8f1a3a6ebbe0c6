// Paints a picture into a figure's page, unlit. With _ApplyPMA the picture's file already held colours multiplied by
// their alpha, so the second multiplication, made when it was loaded, is undone.
uniform float _ApplyPMA;

vec4 Shade() {
    vec4 color = Sample(_MainTex, uv);
    if (_ApplyPMA > 0.5 && color.a > 0.0) color.rgb /= color.a;
    return color * tint;
}
