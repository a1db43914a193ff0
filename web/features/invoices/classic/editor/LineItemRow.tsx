import { useState } from 'react';
import { SMALL_BUTTON } from '../../../../core/classic/classicButtons';
import { clampToAvailable } from './clampToAvailable';
import type { EditorLine } from './EditorLine';
import { EditorField } from './EditorField';
import type { InvoiceEditorTotals } from './InvoiceEditorTotals';
import { typedNumber } from './typedNumber';
import type { InvoiceEditorModel } from './useInvoiceEditor';
import { useLineSuggestions } from './useLineSuggestions';

interface LineItemRowProps {
  editor: InvoiceEditorModel;
  index: number;
  line: EditorLine;
  computed: InvoiceEditorTotals['lineItems'][number];
}

const splitSerials = (text: string) => text.split(',').map((serial) => serial.trim()).filter(Boolean);

export function LineItemRow({ editor, index, line, computed }: LineItemRowProps) {
  const { state, updateLine, errors } = editor;
  const products = useLineSuggestions();
  // The typed text is kept while editing, so a trailing comma survives until the next serial is typed.
  const [serialText, setSerialText] = useState<string | null>(null);
  const key = `lineItem${index}`;
  const stockHint = line.available !== undefined ? `${line.available} available` : undefined;
  return (
    <div className={`grid items-start gap-3 ${state.showMsrp ? 'md:grid-cols-8' : 'md:grid-cols-7'}`} aria-label={`Line ${index + 1}`} role="group">
      <div className="relative md:col-span-2">
        <EditorField
          label="Product Name"
          required
          autoComplete="off"
          placeholder="Start typing (3+ characters)..."
          value={line.product_name}
          error={errors[`${key}_name`]}
          onValue={(product_name) => {
            updateLine(index, { product_name });
            products.typed(product_name);
          }}
          onFocus={products.focused}
          onBlur={products.blurred}
        />
        {products.open && (
          <ul role="listbox" className="absolute z-20 mt-1 w-full rounded-lg border border-slate-200 bg-white shadow-lg">
            {products.suggestions.map((product) => (
              <li key={product.product_id} role="option" aria-selected="false">
                <button
                  type="button"
                  className="w-full px-3 py-2 text-left hover:bg-slate-50"
                  onMouseDown={(event) => event.preventDefault()}
                  onClick={() => {
                    updateLine(index, {
                      product_id: product.product_id,
                      product_name: product.name,
                      unit_price: product.price ?? '',
                      available: product.quantity,
                      quantity: clampToAvailable(Number(line.quantity) || 1, product.quantity),
                    });
                    products.close();
                  }}
                >
                  <span className="block text-sm font-medium">{product.name}</span>
                  <span className="block text-xs text-slate-500">{`${product.sku || product.product_id} · $${(product.price ?? 0).toFixed(2)}`}</span>
                </button>
              </li>
            ))}
          </ul>
        )}
      </div>
      <EditorField
        label="Serial Numbers"
        placeholder="Comma-separated serials"
        value={serialText ?? line.serial_numbers.join(', ')}
        hint="These serials will print on the invoice with 1-D barcodes."
        onBlur={() => setSerialText(null)}
        onValue={(text) => {
          setSerialText(text);
          updateLine(index, { serial_numbers: splitSerials(text) });
        }}
      />
      <EditorField
        label="Quantity"
        required
        type="number"
        min={1}
        placeholder="1"
        selectOnFocus
        value={String(line.quantity)}
        error={errors[`${key}_quantity`]}
        hint={stockHint}
        onValue={(text) =>
          updateLine(index, { quantity: text === '' ? '' : clampToAvailable(Math.max(1, Math.floor(Number(text) || 1)), line.available) })
        }
      />
      <EditorField label="Unit Price" required placeholder="0.00" selectOnFocus value={String(line.unit_price)} error={errors[`${key}_price`]} onValue={(text) => updateLine(index, { unit_price: typedNumber(text) })} />
      {state.showMsrp && (
        <EditorField label="MSRP" placeholder="0.00" selectOnFocus value={String(line.msrp)} error={errors[`${key}_msrp`]} onValue={(text) => updateLine(index, { msrp: typedNumber(text) })} />
      )}
      <div className="flex flex-col gap-1 text-sm font-medium text-slate-700">
        Subtotal
        <output className="rounded-lg bg-slate-50 px-3 py-2 font-normal">{`$${computed.subtotal.toFixed(2)}`}</output>
      </div>
      <div className="flex items-end pt-6">
        <button
          type="button"
          className={SMALL_BUTTON}
          disabled={state.lineItems.length <= 1}
          onClick={() => editor.update({ lineItems: state.lineItems.filter((_, i) => i !== index) })}
        >
          Remove
        </button>
      </div>
    </div>
  );
}
