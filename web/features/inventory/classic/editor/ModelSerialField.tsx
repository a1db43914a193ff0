import { Sparkles, Wand2 } from 'lucide-react';
import { SECONDARY_BUTTON } from '../../../../core/classic/classicButtons';
import { EditorField, inputClass } from './EditorField';
import { generateModelSerial } from './generateModelSerial';
import type { ClassicEditorState } from './useClassicEditor';

/** The model serial with its autofill and generate buttons, and the brand a catalogue lookup needs. */
export function ModelSerialField({ editor }: { editor: ClassicEditorState }) {
  const creating = editor.viewMode === 'create';
  const serial = editor.form.modelSerial;
  const notes = (
    <>
      <p className="text-xs text-slate-500">This is the vendor or appliance model serial number.</p>
      {creating && (
        <p className="text-xs text-slate-500">If this model serial already exists, the product details will fill in automatically and stay editable.</p>
      )}
      {editor.autofillMessage && (
        <p role="status" className="rounded-lg bg-teal-50 px-3 py-2 text-xs text-teal-800">
          {editor.autofillMessage}
        </p>
      )}
    </>
  );
  return (
    <>
      <EditorField id="product-model-serial" label="Model Serial Number" notes={notes}>
        <div className="flex flex-wrap gap-2">
          <input
            id="product-model-serial"
            value={serial}
            placeholder="Vendor model serial number"
            onChange={(event) => {
              editor.change({ modelSerial: event.target.value });
              editor.setAutofillMessage(null);
            }}
            onBlur={(event) => void editor.autofillFromModelSerial(event.target.value)}
            className={`${inputClass()} min-w-0 flex-1`}
          />
          {creating && serial.trim() && (
            <button type="button" className={SECONDARY_BUTTON} onClick={() => void editor.autofillFromModelSerial(serial)}>
              <Wand2 size={16} aria-hidden="true" />
              Autofill Details
            </button>
          )}
          {!serial && (
            <button type="button" className={SECONDARY_BUTTON} onClick={() => editor.change({ modelSerial: generateModelSerial() })}>
              <Sparkles size={16} aria-hidden="true" />
              Generate Model Serial
            </button>
          )}
        </div>
      </EditorField>
      {creating && (
        <EditorField
          id="product-brand"
          label="Brand"
          notes={
            <p className="text-xs text-slate-500">
              Optional. Provide the manufacturer brand to look this model serial up in the product catalog when it is not already in inventory.
            </p>
          }
        >
          <input
            id="product-brand"
            value={editor.brand}
            placeholder="e.g. Northfield, Brightline"
            onChange={(event) => editor.setBrand(event.target.value)}
            className={inputClass()}
          />
        </EditorField>
      )}
    </>
  );
}
