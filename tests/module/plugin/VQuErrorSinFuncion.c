/* A libVQuError.so of an older suite that lacks PGnMostrarError: the module finds the library
 * but not the function, and then shows nothing. */
__attribute__((visibility("default"))) int VQuErrorVersion(void)
{
    return 1;
}
