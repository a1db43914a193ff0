import { THEME_PRESETS, type ThemePreset } from '../../storefront/model/theme';
import type { EditableTheme } from '../model/editableDesign';

/** A preset is a whole look: its colours, corners and header, and no overrides; the favicon is the site's and stays. */
export function withPreset(theme: EditableTheme, preset: ThemePreset): EditableTheme {
  const values = THEME_PRESETS[preset];
  return {
    ...theme,
    preset,
    primary: values.primary,
    radius: values.radius,
    header: values.header,
    colors: { secondary: null, background: null, surface: null, text: null },
    fonts: null,
  };
}
