// The unlit sprite shader of rig slots dressed at run time. With _ALPHAPREMULTIPLY_ON the picture's file already held
// colours multiplied by their alpha, so the second multiplication, made when it was loaded, is undone.
uniform float _ALPHAPREMULTIPLY_ON;

vec4 Shade() {
    vec4 color = Sample(_MainTex, uv);
    if (_ALPHAPREMULTIPLY_ON > 0.5 && color.a > 0.0) color.rgb /= color.a;
    return color * tint;
}
