/* FreeType's modules in the page: the game draws TrueType fonts only, anti-aliased and hinted by
   their own instructions (so no auto-hinter). The other drivers would be a fifth of the library's
   code for nothing. tools/web-libs builds FreeType
   with FT_CONFIG_MODULES_H naming this file. */
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
/* EOF */
