export interface SampleInvoiceCustomer {
  name: string;
  email: string;
  phone: string;
  /** One line. */
  address: string;
}

export type SampleInvoiceStore = 'main' | 'north' | 'express';

/** The customers on each demo store's first invoices; any other store uses `main`'s. */
export const SAMPLE_INVOICE_CUSTOMERS: Readonly<Record<SampleInvoiceStore, readonly SampleInvoiceCustomer[]>> = {
  main: [
    { name: 'Cibao Builders Group', email: 'orders@cibaobuilders.example', phone: '(809) 555-0142', address: '44 Calle Duarte, Santo Domingo' },
    { name: 'Malecon Auto Repair', email: 'service@malecon-auto.example', phone: '(829) 555-0178', address: '210 Avenida George Washington, Santo Domingo' },
    { name: 'Ozama Facilities', email: 'purchasing@ozama.example', phone: '(849) 555-0119', address: '7 Calle El Conde, Santo Domingo' },
    { name: 'Caribe Electrical Works', email: 'billing@caribe-electric.example', phone: '(809) 555-0163', address: '95 Avenida Independencia, Santo Domingo' },
    { name: 'Palmar Logistics', email: 'accounts@palmar.example', phone: '(829) 555-0127', address: '18 Calle Mercedes, Santo Domingo' },
  ],
  north: [
    { name: 'Yaque Machinery', email: 'compras@yaque.example', phone: '(809) 555-0155', address: '31 Calle del Sol, Santiago' },
    { name: 'Monte Verde Farms', email: 'office@monteverde.example', phone: '(829) 555-0181', address: '12 Avenida Las Carreras, Santiago' },
    { name: 'Gurabo Fleet Service', email: 'fleet@gurabo.example', phone: '(849) 555-0136', address: '260 Avenida Estrella Sadhalá, Santiago' },
  ],
  express: [
    { name: 'Zona Colonial Cafe', email: 'hola@zonacafe.example', phone: '(809) 555-0104', address: '3 Calle Hostos, Santo Domingo' },
    { name: 'Plaza Repairs', email: 'desk@plazarepairs.example', phone: '(829) 555-0192', address: '58 Avenida Mella, Santo Domingo' },
    { name: 'Walk-in customer', email: '', phone: '', address: '' },
  ],
};
