import { useDocumentBrandName } from '../../../core/session/useDocumentBrandName';
import { classicWaiverSections } from './classicWaiverSections';

export interface WaiverContentProps {
  customerName: string;
  invoiceNumber: string;
  deliveryAddress: string;
  /** Already formatted; empty prints a line. */
  date: string;
}

const LINE = '_'.repeat(27);

/** The printed delivery waiver, signed by hand on delivery. */
export function WaiverContent({ customerName, invoiceNumber, deliveryAddress, date }: WaiverContentProps) {
  const workspace = useDocumentBrandName();
  const company = workspace ?? 'Quillmarsh';
  const parties: [string, string][] = [
    ['Customer:', customerName],
    ['Invoice #:', invoiceNumber],
    ['Delivery Address:', deliveryAddress],
    ['Date:', date],
  ];
  return (
    <div className="font-serif text-[13px] leading-relaxed text-black">
      <div className="mb-4 text-center">
        <h2 className="font-bold uppercase">Delivery Waiver &amp; Release of Liability</h2>
        <p className="text-xs text-gray-500">{company}</p>
      </div>
      <dl className="mb-4 grid grid-cols-2 gap-2 border border-gray-300 bg-gray-50 p-3">
        {parties.map(([label, value]) => (
          <div key={label}>
            <dt className="inline font-bold">{label}</dt> <dd className="inline">{value.trim() || LINE}</dd>
          </div>
        ))}
      </dl>
      <p className="mb-3">
        By signing this waiver, the undersigned customer (“Customer”) acknowledges and agrees to the following terms and conditions regarding the delivery of
        merchandise purchased from {company} (“Company”):
      </p>
      {classicWaiverSections(workspace ?? 'Quillmarsh Appliances').map((section) => (
        <section key={section.heading} className="mb-3">
          <h3 className="text-xs font-bold uppercase">{section.heading}</h3>
          <p>{section.text}</p>
        </section>
      ))}
      <div className="mt-6 grid grid-cols-2 gap-6 border-t border-gray-300 pt-6">
        {['Customer Signature', 'Date', 'Printed Name', 'Delivery Personnel Signature'].map((caption) => (
          <div key={caption}>
            <div className="h-8 border-b border-black" />
            <p className="text-xs">{caption}</p>
          </div>
        ))}
      </div>
    </div>
  );
}
