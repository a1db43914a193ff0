import { Check } from 'lucide-react';
import { CommerceSegmented, type SegmentOption } from '../../kit/CommerceSegmented';
import { THEME_PRESET_CODES, THEME_PRESET_LABELS, THEME_PRESETS, type HeaderStyle, type ThemePreset, type ThemeRadius } from '../../storefront/model/theme';
import type { EditableTheme } from '../model/editableDesign';
import { withPreset } from './withPreset';

const PRESET_CARD_RADIUS: Readonly<Record<ThemeRadius, number>> = { sm: 3, md: 6, lg: 10 };

const HEADER_OPTIONS: readonly SegmentOption<HeaderStyle>[] = [
  { value: 'sticky', label: 'Sticky' },
  { value: 'minimal', label: 'Minimal' },
  { value: 'dense', label: 'Dense' },
  { value: 'campaign', label: 'Campaign' },
];

const CORNER_OPTIONS: readonly SegmentOption<ThemeRadius>[] = [
  { value: 'sm', label: 'Sharp' },
  { value: 'md', label: 'Rounded' },
  { value: 'lg', label: 'Soft' },
];

function PresetPicture({ preset }: { preset: ThemePreset }) {
  const { colors, primary, radius } = THEME_PRESETS[preset];
  return (
    <span className="dz-preset-picture" style={{ background: colors.background }} aria-hidden="true">
      <span className="dz-preset-card" style={{ background: colors.surface, borderRadius: PRESET_CARD_RADIUS[radius] }}>
        <span className="dz-preset-bar" style={{ background: colors.text, opacity: 0.8 }} />
        <span className="dz-preset-bar" style={{ background: colors.text, opacity: 0.35, width: '60%' }} />
        <span className="dz-preset-button" style={{ background: primary }} />
      </span>
      <span className="dz-preset-strip" style={{ background: colors.secondary }} />
    </span>
  );
}

export function ThemeTab({ theme, onTheme }: { theme: EditableTheme; onTheme: (theme: EditableTheme) => void }) {
  return (
    <div className="dz-tab">
      <section className="dz-group">
        <h3>Theme</h3>
        <p className="dz-group-text">Each theme is a complete look: palette, type pairing, corners and header. Fine-tune it under Brand.</p>
        <div className="dz-presets" role="radiogroup" aria-label="Theme">
          {THEME_PRESET_CODES.map((preset) => {
            const values = THEME_PRESETS[preset];
            const chosen = theme.preset === preset;
            const { heading, body } = values.fonts;
            return (
              <button
                key={preset}
                type="button"
                role="radio"
                aria-checked={chosen}
                className={chosen ? 'dz-preset chosen' : 'dz-preset'}
                onClick={() => onTheme(withPreset(theme, preset))}
              >
                <PresetPicture preset={preset} />
                <span className="dz-preset-label">
                  {THEME_PRESET_LABELS[preset]}
                  {chosen ? <Check size={14} aria-hidden="true" /> : null}
                </span>
                <span className="dz-preset-description">{values.description}</span>
                <span className="dz-preset-swatches" aria-hidden="true">
                  {[values.primary, values.colors.secondary, values.colors.background, values.colors.text].map((color, index) => (
                    <span key={index} className="dz-swatch" style={{ background: color }} />
                  ))}
                </span>
                <span className="dz-preset-fonts">{heading === body ? heading : `${heading} + ${body}`}</span>
              </button>
            );
          })}
        </div>
      </section>
      <section className="dz-group">
        <h3>Header style</h3>
        <CommerceSegmented value={theme.header} onChange={(header) => onTheme({ ...theme, header })} options={HEADER_OPTIONS} label="Header style" />
        <small className="form-help">
          Sticky stays visible while scrolling. Minimal centers the brand. Dense packs the menu for large catalogs. Campaign is the boldest, for launches and sales.
        </small>
      </section>
      <section className="dz-group">
        <h3>Corners</h3>
        <CommerceSegmented value={theme.radius} onChange={(radius) => onTheme({ ...theme, radius })} options={CORNER_OPTIONS} label="Corners" />
      </section>
    </div>
  );
}
