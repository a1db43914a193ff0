import { ArrowLeft, Printer, Shield } from 'lucide-react';
import { useEffect, useState } from 'react';
import { todayIso } from '../../../core/dates/todayIso';
import { CLASSIC_WAIVER_TYPES, type ClassicWaiverType } from './classicWaiverTypes';
import { WaiverContent } from './WaiverContent';
import '../../../styles/documents/waiverPrintSheet.css';

export const PRINT_DELAY_MS = 150;

/** "March 5, 2026"; the day is read at local noon so it never shifts. */
const longDate = (iso: string) =>
  /^\d{4}-\d{2}-\d{2}$/.test(iso) ? new Date(`${iso}T12:00:00`).toLocaleDateString('en-US', { month: 'long', day: 'numeric', year: 'numeric' }) : '';

const INPUT = 'w-full rounded-md border border-gray-300 px-3 py-2 text-sm';

/** The older page: a delivery waiver filled in and printed for the customer to sign by hand. */
export function WaiversPage() {
  const [type, setType] = useState<ClassicWaiverType | null>(null);
  const [customerName, setCustomerName] = useState('');
  const [invoiceNumber, setInvoiceNumber] = useState('');
  const [deliveryAddress, setDeliveryAddress] = useState('');
  const [date, setDate] = useState(todayIso);
  const [printing, setPrinting] = useState(false);

  useEffect(() => {
    const done = () => setPrinting(false);
    window.addEventListener('afterprint', done);
    return () => window.removeEventListener('afterprint', done);
  }, []);

  const print = () => {
    setPrinting(true);
    setTimeout(() => {
      try {
        window.print();
      } catch (error) {
        console.error('[waiver-print] Error:', error);
        setPrinting(false);
      }
    }, PRINT_DELAY_MS);
  };

  const content = <WaiverContent customerName={customerName} invoiceNumber={invoiceNumber} deliveryAddress={deliveryAddress} date={longDate(date)} />;
  const fields: [string, string, string, (value: string) => void][] = [
    ['Customer Name', 'Enter customer name', customerName, setCustomerName],
    ['Invoice #', 'e.g. INV-2026-0001', invoiceNumber, setInvoiceNumber],
    ['Delivery Address', 'Enter delivery address', deliveryAddress, setDeliveryAddress],
  ];

  return (
    <div className="p-6">
      <div className="mb-6 flex flex-wrap items-center justify-between gap-4">
        <div>
          <h1 className="text-2xl font-bold">Waivers</h1>
          <p className="text-sm text-gray-500">Print waivers for customers to sign during delivery</p>
        </div>
        {type && (
          <button type="button" className="inline-flex items-center gap-2 rounded-md bg-emerald-700 px-4 py-2 text-sm font-semibold text-white disabled:opacity-50" disabled={printing} onClick={print}>
            <Printer size={16} aria-hidden="true" />
            {printing ? 'Printing…' : 'Print Waiver'}
          </button>
        )}
      </div>
      {type ? (
        <>
          <button type="button" className="mb-4 inline-flex items-center gap-1 text-sm font-semibold text-emerald-700" onClick={() => setType(null)}>
            <ArrowLeft size={15} aria-hidden="true" />
            Back to Waivers
          </button>
          <section className="mb-6 rounded-lg border border-gray-200 bg-white p-5">
            <h2 className="text-lg font-semibold">{type.title}</h2>
            <p className="mb-4 text-sm text-gray-500">Fill in the details below, then print for the customer to sign.</p>
            <div className="grid gap-4 md:grid-cols-2">
              {fields.map(([label, placeholder, value, set]) => (
                <label key={label} className="grid gap-1 text-sm font-medium">
                  {label}
                  <input className={INPUT} value={value} placeholder={placeholder} onChange={(event) => set(event.target.value)} />
                </label>
              ))}
              <label className="grid gap-1 text-sm font-medium">
                Date
                <input className={INPUT} type="date" value={date} onChange={(event) => setDate(event.target.value)} />
              </label>
            </div>
          </section>
          <section className="rounded-lg border border-gray-200 bg-white p-5">
            <h2 className="mb-3 text-lg font-semibold">Preview</h2>
            {content}
          </section>
        </>
      ) : (
        <div className="grid gap-4 sm:grid-cols-2 lg:grid-cols-3">
          {CLASSIC_WAIVER_TYPES.map((candidate) => (
            <button key={candidate.id} type="button" className="rounded-lg border border-gray-200 bg-white p-5 text-left hover:border-emerald-600" onClick={() => setType(candidate)}>
              <Shield size={22} aria-hidden="true" className="mb-2 text-emerald-700" />
              <h2 className="font-semibold">{candidate.title}</h2>
              <p className="text-sm text-gray-500">{candidate.description}</p>
            </button>
          ))}
        </div>
      )}
      <div id="waiver-print-sheet">{content}</div>
    </div>
  );
}
