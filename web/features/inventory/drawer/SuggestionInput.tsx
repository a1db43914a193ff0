import { useEffect, useRef, useState, type InputHTMLAttributes } from 'react';
import { suggestionCandidates } from './suggestionCandidates';

export interface SuggestionInputProps extends Omit<InputHTMLAttributes<HTMLInputElement>, 'value' | 'onChange'> {
  value: string;
  onChange: (value: string) => void;
  suggestions?: readonly string[];
}

const CLOSE_AFTER_BLUR_MS = 100;

/** A text input that offers earlier values containing what is typed. */
export function SuggestionInput({ value, onChange, suggestions = [], onFocus, onBlur, ...attributes }: SuggestionInputProps) {
  const [open, setOpen] = useState(false);
  const closing = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  useEffect(() => () => clearTimeout(closing.current), []);
  const candidates = open ? suggestionCandidates(value, suggestions) : [];

  return (
    <span className="product-suggestion-field">
      <input
        {...attributes}
        type="text"
        autoComplete="off"
        value={value}
        onChange={(event) => {
          onChange(event.target.value);
          setOpen(true);
        }}
        onFocus={(event) => {
          clearTimeout(closing.current);
          setOpen(true);
          onFocus?.(event);
        }}
        onBlur={(event) => {
          closing.current = setTimeout(() => setOpen(false), CLOSE_AFTER_BLUR_MS);
          onBlur?.(event);
        }}
      />
      {candidates.length > 0 && (
        <span className="product-suggestions" role="listbox">
          {candidates.map((candidate) => (
            <button
              key={candidate}
              type="button"
              role="option"
              aria-selected="false"
              // Keeps the focus in the input, so the list does not close before the choice lands.
              onMouseDown={(event) => event.preventDefault()}
              onClick={() => {
                onChange(candidate);
                setOpen(false);
              }}
            >
              {candidate}
            </button>
          ))}
        </span>
      )}
    </span>
  );
}
