import { CommerceFormField } from '../../kit/CommerceFormField';
import {
  contrastText,
  RADIUS_PX,
  resolveStorefrontTheme,
  STOREFRONT_FONTS,
  THEME_PRESET_LABELS,
  THEME_PRESETS,
  type StorefrontFont,
  type ThemeColors,
  type ThemeFonts,
} from '../../storefront/model/theme';
import { DesignTextInput } from '../controls/DesignTextInput';
import { buttonTextHint } from '../model/contrast';
import { DESIGN_LIMITS } from '../model/designLimits';
import type { EditableTheme } from '../model/editableDesign';
import { serializeTheme } from '../model/serializeSiteDesign';
import { ColorControl } from './ColorControl';
import { ImageMark } from './ImageMark';

const COLOR_ROLES: readonly { key: keyof ThemeColors; label: string; hint: string }[] = [
  { key: 'secondary', label: 'Secondary', hint: 'Dark banners and accents.' },
  { key: 'background', label: 'Page background', hint: 'Behind everything.' },
  { key: 'surface', label: 'Cards', hint: 'Product cards, header and footer.' },
  { key: 'text', label: 'Text', hint: 'Body copy and headings.' },
];

const FONT_ROLES: readonly { key: keyof ThemeFonts; label: string }[] = [
  { key: 'heading', label: 'Headings' },
  { key: 'body', label: 'Body text' },
];

const quotedFont = (font: string) => `"${font}", sans-serif`;

interface BrandTabProps {
  theme: EditableTheme;
  logoUrl: string;
  siteName: string;
  onTheme: (theme: EditableTheme) => void;
  onLogoUrl: (logoUrl: string) => void;
}

/** Logo, favicon, colours and fonts over the chosen theme, with a sample in the effective look. */
export function BrandTab({ theme, logoUrl, siteName, onTheme, onLogoUrl }: BrandTabProps) {
  const effective = resolveStorefrontTheme(serializeTheme(theme));
  const pairing = theme.fonts ?? THEME_PRESETS[theme.preset].fonts;
  const buttonText = contrastText(effective.primary);
  const setColor = (key: keyof ThemeColors, value: string | null) => onTheme({ ...theme, colors: { ...theme.colors, [key]: value } });
  const setFont = (key: keyof ThemeFonts, font: StorefrontFont) => onTheme({ ...theme, fonts: { ...pairing, [key]: font } });

  return (
    <div className="dz-tab">
      <section className="dz-group" aria-labelledby="dz-identity">
        <h3 id="dz-identity">Identity</h3>
        <p className="dz-group-text">Logo in the header, favicon in the browser tab. Both are image URLs.</p>
        <div className="dz-identity">
          <ImageMark url={logoUrl} name={siteName} className="dz-logo-preview" />
          <CommerceFormField label="Logo URL" hint="PNG or SVG, ideally on a transparent background. Leave empty to show the site's initials.">
            <DesignTextInput type="url" value={logoUrl} placeholder="https://…/logo.png" maxLength={DESIGN_LIMITS.url} onChange={onLogoUrl} />
          </CommerceFormField>
        </div>
        <div className="dz-identity">
          <ImageMark url={theme.faviconUrl} className="dz-favicon-preview" />
          <CommerceFormField label="Favicon URL" hint="Square PNG, 64×64 or larger.">
            <DesignTextInput
              type="url"
              value={theme.faviconUrl}
              placeholder="https://…/favicon.png"
              maxLength={DESIGN_LIMITS.url}
              onChange={(faviconUrl) => onTheme({ ...theme, faviconUrl })}
            />
          </CommerceFormField>
        </div>
      </section>

      <section className="dz-group" aria-labelledby="dz-colors">
        <h3 id="dz-colors">Colors</h3>
        <p className="dz-group-text">The primary color drives buttons, links and highlights; the rest default to the theme.</p>
        <ColorControl
          label="Primary"
          value={theme.primary}
          shownDefault={THEME_PRESETS[theme.preset].primary}
          onChange={(primary) => onTheme({ ...theme, primary })}
          hint={buttonTextHint(effective.primary)}
        />
        <div className="dz-color-grid">
          {COLOR_ROLES.map((role) => (
            <ColorControl
              key={role.key}
              label={role.label}
              value={theme.colors[role.key]}
              shownDefault={effective.colors[role.key]}
              onChange={(value) => setColor(role.key, value === '' ? null : value)}
              onReset={() => setColor(role.key, null)}
              hint={role.hint}
            />
          ))}
        </div>
      </section>

      <section className="dz-group" aria-labelledby="dz-fonts">
        <h3 id="dz-fonts">Fonts</h3>
        <p className="dz-group-text">
          {theme.fonts ? 'Custom pairing.' : `Using the ${THEME_PRESET_LABELS[theme.preset]} pairing.`} Fonts load from Google Fonts on the storefront.
          {theme.fonts ? (
            <>
              {' '}
              <button type="button" className="link-button" onClick={() => onTheme({ ...theme, fonts: null })}>
                Use theme pairing
              </button>
            </>
          ) : null}
        </p>
        <div className="dz-font-grid">
          {FONT_ROLES.map((role) => (
            <CommerceFormField key={role.key} label={role.label}>
              <select value={pairing[role.key]} onChange={(event) => setFont(role.key, event.target.value as StorefrontFont)}>
                {STOREFRONT_FONTS.map((font) => (
                  <option key={font} value={font}>
                    {font}
                  </option>
                ))}
              </select>
            </CommerceFormField>
          ))}
        </div>
      </section>

      <section className="dz-group" aria-labelledby="dz-sample">
        <h3 id="dz-sample">Sample</h3>
        <div className="dz-sample" style={{ background: effective.colors.surface, color: effective.colors.text }}>
          <strong style={{ fontFamily: quotedFont(effective.fonts.heading) }}>Professional equipment, built for real work</strong>
          <p style={{ fontFamily: quotedFont(effective.fonts.body) }}>
            Live availability, detailed specs and photos of every item. Prices include tax unless stated otherwise.
          </p>
          <span
            className="dz-sample-button"
            style={{ background: effective.primary, color: buttonText, borderRadius: RADIUS_PX[effective.radius], fontFamily: quotedFont(effective.fonts.body) }}
          >
            Shop all products
          </span>
        </div>
      </section>
    </div>
  );
}
