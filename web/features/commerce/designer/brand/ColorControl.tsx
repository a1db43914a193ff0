import { DesignControl } from '../controls/DesignControl';
import { expandShortHex } from '../model/contrast';

const SIX_DIGIT_HEX = /^#[0-9a-f]{6}$/i;

interface ColorControlProps {
  label: string;
  /** The colour as typed; null for none (the shown default applies). */
  value: string | null;
  /** The colour that applies without a value. */
  shownDefault: string;
  onChange: (value: string) => void;
  onReset?: () => void;
  hint?: string;
}

/** A colour picker and its hex field side by side; the field may hold anything while the user types. */
export function ColorControl({ label, value, shownDefault, onChange, onReset, hint }: ColorControlProps) {
  const picked = value !== null && SIX_DIGIT_HEX.test(value) ? value : expandShortHex(shownDefault);
  const head = (
    <span className="dz-color-head">
      {label}
      {onReset && value !== null ? (
        <button type="button" className="link-button" onClick={onReset}>
          Reset
        </button>
      ) : null}
    </span>
  );
  return (
    <DesignControl label={head} hint={hint}>
      <span className="dz-color-inputs">
        <input type="color" aria-label={`${label} color`} value={picked.toLowerCase()} onChange={(event) => onChange(event.target.value)} />
        <input
          type="text"
          aria-label={`${label} hex`}
          value={value ?? ''}
          placeholder={shownDefault}
          maxLength={7}
          spellCheck={false}
          onChange={(event) => onChange(event.target.value.trim())}
        />
      </span>
    </DesignControl>
  );
}
