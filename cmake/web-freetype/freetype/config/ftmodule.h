/* FreeType's modules in the page: the game draws TrueType fonts only, anti-aliased. The other
   drivers would be a fifth of the library's code for nothing. tools/web-libs puts this folder
   ahead of FreeType's own headers. */
FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
/* EOF */
