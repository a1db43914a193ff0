import { wholeNumberOf } from './classicEditorForm';
import { EditorCard, EditorField, inputClass } from './EditorField';
import type { ClassicEditorState } from './useClassicEditor';

/** The units on hand, each given a store serial on saving, and the reorder point. */
export function ClassicStockCard({ editor }: { editor: ClassicEditorState }) {
  const { form, fieldErrors, change } = editor;
  return (
    <EditorCard title="Inventory">
      <div className="grid gap-4 md:grid-cols-2">
        <EditorField
          id="product-quantity"
          label="Quantity on Hand"
          error={fieldErrors.quantity}
          notes={<p className="text-xs text-slate-500">One store serial number will be generated for each unit in stock.</p>}
        >
          <input
            id="product-quantity"
            type="number"
            min={0}
            placeholder="0"
            value={form.quantity ?? ''}
            onChange={(event) => change({ quantity: wholeNumberOf(event.target.value) })}
            className={inputClass(fieldErrors.quantity)}
          />
        </EditorField>
        <EditorField id="product-reorder" label="Reorder Point" notes={<p className="text-xs text-slate-500">Alert when stock falls to this level</p>}>
          <input
            id="product-reorder"
            type="number"
            min={0}
            placeholder="10"
            value={form.reorderPoint ?? ''}
            onChange={(event) => change({ reorderPoint: wholeNumberOf(event.target.value) })}
            className={inputClass()}
          />
        </EditorField>
      </div>
    </EditorCard>
  );
}
