import { decimalOf } from './classicEditorForm';
import { EditorCard, EditorField, inputClass } from './EditorField';
import type { ClassicEditorState } from './useClassicEditor';

/** The sales price and whether it is taxed. */
export function ClassicPricingCard({ editor }: { editor: ClassicEditorState }) {
  const { form, fieldErrors, change } = editor;
  return (
    <EditorCard title="Pricing">
      <div className="grid items-end gap-4 md:grid-cols-2">
        <EditorField id="product-price" label="Sales Price" required error={fieldErrors.price}>
          <input
            id="product-price"
            type="number"
            min={0}
            step={0.01}
            placeholder="0.00"
            value={form.price ?? ''}
            onChange={(event) => change({ price: decimalOf(event.target.value) })}
            className={inputClass(fieldErrors.price)}
          />
        </EditorField>
        <label className="flex items-center gap-2 text-sm text-slate-700">
          <input type="checkbox" checked={form.taxable} onChange={(event) => change({ taxable: event.target.checked })} />
          Taxable
        </label>
      </div>
    </EditorCard>
  );
}
