import { ChevronDown } from 'lucide-react';
import { useEffect, useId, useRef, useState, type InputHTMLAttributes, type KeyboardEvent } from 'react';
import { createPortal } from 'react-dom';
import { useT } from '../i18n/useT';
import { searchTokens, type ComboboxOption } from './comboboxOption';
import { comboboxPosition } from './comboboxPosition';
import { filterComboboxOptions } from './filterComboboxOptions';
import { useRepositionWhileOpen } from './useRepositionWhileOpen';

interface ComboboxProps extends Omit<InputHTMLAttributes<HTMLInputElement>, 'value' | 'onChange' | 'id' | 'placeholder'> {
  id?: string;
  options: ComboboxOption[];
  value: string;
  onChange: (value: string) => void;
  placeholder?: string;
  ariaLabel?: string;
  /** At most this many matches are listed, so a long catalogue opens at once. */
  limit?: number;
}

export function Combobox({ id, options, value, onChange, placeholder, ariaLabel, limit, ...inputProps }: ComboboxProps) {
  const { t } = useT('common');
  const generatedId = useId();
  const listId = `${id ?? generatedId}-listbox`;
  const inputRef = useRef<HTMLInputElement>(null);
  const selectedLabel = options.find((option) => option.value === value)?.label ?? '';
  const [text, setText] = useState(selectedLabel);
  const [open, setOpen] = useState(false);
  const [active, setActive] = useState(0);
  const matches = filterComboboxOptions(options, text, selectedLabel);
  const listed = limit === undefined ? matches : matches.slice(0, limit);
  const position = useRepositionWhileOpen(inputRef, open, comboboxPosition);
  const activeId = open && listed[active] ? `${listId}-${active}` : undefined;

  useEffect(() => {
    if (!open) setText(selectedLabel);
  }, [open, selectedLabel]);

  useEffect(() => {
    if (activeId) document.getElementById(activeId)?.scrollIntoView?.({ block: 'nearest' });
  }, [activeId, position]);

  const close = () => {
    setText(selectedLabel);
    setOpen(false);
  };

  const pick = (option: ComboboxOption) => {
    onChange(option.value);
    setText(option.label);
    setOpen(false);
  };

  // Escape is taken on the input itself, before a surrounding dialog's own listener can close the dialog.
  const escapeState = useRef({ open, close });
  escapeState.current = { open, close };
  useEffect(() => {
    const input = inputRef.current;
    if (!input) return;
    const onKeyDown = (event: globalThis.KeyboardEvent) => {
      if (event.key !== 'Escape' || !escapeState.current.open) return;
      event.stopPropagation();
      escapeState.current.close();
    };
    input.addEventListener('keydown', onKeyDown);
    return () => input.removeEventListener('keydown', onKeyDown);
  }, []);

  const onKeyDown = (event: KeyboardEvent<HTMLInputElement>) => {
    if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
      event.preventDefault();
      if (!open) {
        setOpen(true);
        return;
      }
      if (listed.length === 0) return;
      const step = event.key === 'ArrowDown' ? 1 : -1;
      setActive((index) => (index + step + listed.length) % listed.length);
    } else if (event.key === 'Enter' && open) {
      event.preventDefault();
      const option = listed[active];
      if (option) pick(option);
    }
  };

  const onBlur = () => {
    const query = text.trim().toLowerCase();
    const exact = options.find((option) => option.label.toLowerCase() === query || searchTokens(option).includes(query));
    if (query !== '' && exact) {
      pick(exact);
    } else if (query !== '') {
      close();
    } else {
      onChange('');
      setOpen(false);
    }
  };

  return (
    <div className="combobox">
      <input
        {...inputProps}
        ref={inputRef}
        id={id}
        type="text"
        role="combobox"
        aria-label={ariaLabel}
        aria-expanded={open}
        aria-controls={listId}
        aria-autocomplete="list"
        aria-activedescendant={activeId}
        autoComplete="off"
        placeholder={placeholder}
        value={text}
        onFocus={(event) => {
          event.currentTarget.select();
          const index = filterComboboxOptions(options, text, selectedLabel).findIndex((option) => option.value === value);
          setActive(index === -1 ? 0 : index);
          setOpen(true);
        }}
        onChange={(event) => {
          setText(event.target.value);
          setActive(0);
          setOpen(true);
        }}
        onKeyDown={onKeyDown}
        onBlur={onBlur}
      />
      <ChevronDown className="combobox-chevron" size={15} aria-hidden="true" />
      {open &&
        position &&
        createPortal(
          <div
            id={listId}
            role="listbox"
            className="combobox-list"
            style={{ left: position.left, width: position.width, top: position.top, bottom: position.bottom, maxHeight: position.maxHeight }}
          >
            {listed.length === 0 ? (
              <div className="combobox-empty">{t('combobox.noMatches')}</div>
            ) : (
              listed.map((option, index) => (
                <div
                  key={option.value}
                  id={`${listId}-${index}`}
                  role="option"
                  data-index={index}
                  aria-selected={option.value === value}
                  className={index === active ? 'active' : undefined}
                  onMouseDown={(event) => event.preventDefault()}
                  onMouseEnter={() => setActive(index)}
                  onClick={() => pick(option)}
                >
                  <span>{option.label}</span>
                  <small>{option.value}</small>
                </div>
              ))
            )}
          </div>,
          document.body,
        )}
    </div>
  );
}
