import { EditorCard } from './EditorCard';
import { EditorField } from './EditorField';
import type { DiscountType } from './EditorState';
import { EditorSwitch } from './EditorSwitch';
import type { InvoiceEditorModel } from './useInvoiceEditor';

export function ChargesSection({ editor }: { editor: InvoiceEditorModel }) {
  const { state, update, errors } = editor;
  const percentage = state.discountType === 'percentage';
  return (
    <EditorCard title="Charges and Discount">
      <div className="grid gap-4 md:grid-cols-3">
        <EditorField
          label="Tax Rate (%)"
          type="number"
          min={0}
          max={100}
          step={0.01}
          selectOnFocus
          value={String(Math.round(state.taxRate * 100 * 100) / 100)}
          onValue={(text) => update({ taxRate: (Number(text) || 0) / 100 })}
        />
        <label className="flex flex-col gap-1 text-sm font-medium text-slate-700">
          Discount Type
          <select
            className="rounded-lg border border-slate-300 px-3 py-2 text-sm"
            value={state.discountType}
            onChange={(event) => update({ discountType: event.target.value as DiscountType })}
          >
            <option value="percentage">Percentage</option>
            <option value="fixed">Fixed Amount</option>
          </select>
        </label>
        <EditorField
          label={percentage ? 'Discount (%)' : 'Discount Amount'}
          placeholder={percentage ? '0' : '0.00'}
          selectOnFocus
          value={state.discountValue}
          error={errors.discount}
          onValue={(discountValue) => update({ discountValue })}
        />
        <EditorField label="Delivery Fee" placeholder="0.00" selectOnFocus value={state.deliveryFee} onValue={(deliveryFee) => update({ deliveryFee })} />
        <EditorField label="Installation Fee" placeholder="0.00" selectOnFocus value={state.installationFee} onValue={(installationFee) => update({ installationFee })} />
      </div>
      <EditorSwitch
        label="Generate driver and customer delivery copies in the PDF"
        checked={state.printDeliveryPacket}
        onChange={(printDeliveryPacket) => update({ printDeliveryPacket })}
      />
      <EditorSwitch
        label="Add extended warranty"
        checked={state.warrantyOn}
        onChange={(warrantyOn) => update({ warrantyOn, ...(warrantyOn ? {} : { warrantyYears: '' }) })}
      />
      {state.warrantyOn && (
        <EditorField label="Warranty length (years):" type="number" min={1} max={99} step={1} selectOnFocus value={state.warrantyYears} onValue={(warrantyYears) => update({ warrantyYears })} />
      )}
      <p className="text-xs text-slate-500">
        Invoices always include a standard 1 month warranty. Enable this to add an extended warranty term.
      </p>
    </EditorCard>
  );
}
