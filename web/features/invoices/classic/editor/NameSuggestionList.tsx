import type { NameSuggestion } from './NameSuggestion';

interface NameSuggestionListProps {
  suggestions: NameSuggestion[];
  noEmail?: string;
  onPick: (suggestion: NameSuggestion) => void;
}

export function NameSuggestionList({ suggestions, noEmail, onPick }: NameSuggestionListProps) {
  return (
    <ul role="listbox" className="absolute z-20 mt-1 w-full rounded-lg border border-slate-200 bg-white shadow-lg">
      {suggestions.map((suggestion) => (
        <li key={suggestion.id} role="option" aria-selected="false">
          <button
            type="button"
            className="w-full px-3 py-2 text-left hover:bg-slate-50"
            onMouseDown={(event) => event.preventDefault()}
            onClick={() => onPick(suggestion)}
          >
            <span className="block text-sm font-medium text-slate-900">{suggestion.name}</span>
            <span className="block text-xs text-slate-500">
              {suggestion.email || noEmail || ''}
              {suggestion.phone && ` · ${suggestion.phone}`}
            </span>
          </button>
        </li>
      ))}
    </ul>
  );
}
