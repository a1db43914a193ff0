import { EditorCard } from './EditorCard';
import { EditorField } from './EditorField';
import { NameSuggestionList } from './NameSuggestionList';
import { pickedRepresentative, typedRepresentative } from './representativeChoice';
import { searchRepresentatives } from './searchNames';
import type { InvoiceEditorModel } from './useInvoiceEditor';
import { useNameSuggestions } from './useNameSuggestions';

export function AdditionalInfoSection({ editor }: { editor: InvoiceEditorModel }) {
  const { state, update } = editor;
  const reps = useNameSuggestions(searchRepresentatives, !editor.editing);
  return (
    <EditorCard title="Additional Information">
      <div className="grid gap-4 md:grid-cols-2">
        <div className="relative">
          <EditorField
            label="Sales Representative"
            autoComplete="off"
            placeholder="Start typing to search saved representatives..."
            value={state.repName}
            onValue={(repName) => {
              update(typedRepresentative(repName));
              reps.typed(repName);
            }}
            onFocus={reps.focused}
            onBlur={reps.close}
          />
          {reps.searching && <p className="text-xs text-slate-500">Searching representatives...</p>}
          {reps.open && (
            <NameSuggestionList
              suggestions={reps.suggestions}
              noEmail="No email"
              onPick={(picked) => {
                update(pickedRepresentative(picked));
                reps.picked();
              }}
            />
          )}
        </div>
        <EditorField
          label="Representative email"
          aria-label="Representative email"
          placeholder="Representative email (optional)"
          value={state.repEmail}
          onValue={(repEmail) => update({ repEmail })}
        />
      </div>
      {editor.autoFilledRep && (
        <p className="text-xs text-slate-500">Auto-filled from your account. You can change it if someone else made the sale.</p>
      )}
      <label className="flex flex-col gap-1 text-sm font-medium text-slate-700">
        Notes
        <textarea
          rows={4}
          className="rounded-lg border border-slate-300 px-3 py-2 text-sm font-normal"
          placeholder="Additional notes or instructions"
          value={state.notes}
          onChange={(event) => update({ notes: event.target.value })}
        />
      </label>
    </EditorCard>
  );
}
