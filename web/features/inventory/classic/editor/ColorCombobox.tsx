import { useEffect, useRef, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { searchColors } from '../../../../core/reference/searchColors';
import { colorValueOf } from './classicEditorForm';
import { inputClass } from './EditorField';
import { languageOf } from './useClassicEditor';

interface ColorComboboxProps {
  value: string;
  text: string;
  error?: string;
  onChange: (value: string, text: string) => void;
}

/** The colour field over the shared vocabulary: a listed colour is kept as its key, any other text as typed. */
export function ColorCombobox({ value, text, error, onChange }: ColorComboboxProps) {
  const { t, i18n } = useTranslation();
  const language = languageOf(i18n.language);
  const [open, setOpen] = useState(false);
  const box = useRef<HTMLDivElement>(null);

  useEffect(() => {
    if (!open) return;
    const closeOutside = (event: MouseEvent) => {
      if (!box.current?.contains(event.target as Node)) setOpen(false);
    };
    document.addEventListener('mousedown', closeOutside);
    return () => document.removeEventListener('mousedown', closeOutside);
  }, [open]);

  const matches = searchColors(text);
  return (
    <div ref={box} className="relative flex flex-col gap-1">
      <label htmlFor="product-color" className="text-sm font-medium text-slate-700">
        {t('product.color')}
      </label>
      <input
        id="product-color"
        role="combobox"
        aria-expanded={open}
        aria-autocomplete="list"
        aria-controls="product-color-listbox"
        autoComplete="off"
        maxLength={50}
        placeholder={t('product.colorPlaceholder')}
        value={text}
        onFocus={() => setOpen(true)}
        onChange={(event) => {
          setOpen(true);
          onChange(colorValueOf(event.target.value), event.target.value);
        }}
        className={inputClass(error)}
      />
      {open && (
        <ul
          id="product-color-listbox"
          role="listbox"
          className="absolute top-full z-10 mt-1 max-h-56 w-full overflow-auto rounded-lg border border-slate-200 bg-white py-1 text-sm shadow-lg"
        >
          {matches.length === 0 ? (
            <li className="px-3 py-2 text-slate-500">{t('product.colorNoMatches')}</li>
          ) : (
            matches.map((color) => (
              <li
                key={color.key}
                role="option"
                aria-selected={color.key === value}
                className="cursor-pointer px-3 py-1.5 hover:bg-slate-100 aria-selected:font-semibold"
                onMouseDown={(event) => event.preventDefault()}
                onClick={() => {
                  onChange(color.key, color[language]);
                  setOpen(false);
                }}
              >
                {color[language]}
              </li>
            ))
          )}
        </ul>
      )}
      <p className="text-xs text-slate-500">{t('product.colorHint')}</p>
      {error && <p className="text-xs text-red-600">{error}</p>}
    </div>
  );
}
