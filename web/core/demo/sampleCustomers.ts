export interface SampleCustomer {
  id: string;
  name: string;
  company: string;
  email: string;
  phone: string;
  city: string;
  invoiceCount: number;
  status: 'Active' | 'Inactive';
}

/** The demo customers, in this order. */
export const SAMPLE_CUSTOMERS: readonly SampleCustomer[] = [
  { id: 'CUST-0198', name: 'Laura Penning', company: 'Keystone Builders', email: 'laura.penning@example.com', phone: '+1 215 555-0137', city: 'Philadelphia', invoiceCount: 1, status: 'Active' },
  { id: 'CUST-0214', name: 'Marcus Delaine', company: 'Allegheny Auto Care', email: 'marcus.delaine@example.com', phone: '+1 412 555-0166', city: 'Pittsburgh', invoiceCount: 8, status: 'Active' },
  { id: 'CUST-0231', name: 'Aisha Corwin', company: 'Lehigh Valley Fleet', email: 'aisha.corwin@example.com', phone: '+1 610 555-0195', city: 'Allentown', invoiceCount: 15, status: 'Active' },
  { id: 'CUST-0246', name: 'Peter Vaughn', company: 'Susquehanna Supply', email: 'peter.vaughn@example.com', phone: '+1 215 555-0224', city: 'Harrisburg', invoiceCount: 22, status: 'Active' },
  { id: 'CUST-0253', name: 'Sofia Ibarra', company: 'Independiente', email: 'sofia.ibarra@example.com', phone: '+1 412 555-0253', city: 'Erie', invoiceCount: 4, status: 'Inactive' },
  { id: 'CUST-0261', name: 'Grant Holloway', company: 'Erie Shore Marine', email: 'grant.holloway@example.com', phone: '+1 610 555-0282', city: 'Philadelphia', invoiceCount: 11, status: 'Active' },
  { id: 'CUST-0270', name: 'Nadia Ferris', company: 'Liberty Electric Co.', email: 'nadia.ferris@example.com', phone: '+1 215 555-0311', city: 'Pittsburgh', invoiceCount: 18, status: 'Active' },
  { id: 'CUST-0278', name: 'Owen Castell', company: 'Three Rivers Garage', email: 'owen.castell@example.com', phone: '+1 412 555-0340', city: 'Allentown', invoiceCount: 5, status: 'Active' },
  { id: 'CUST-0283', name: 'Priya Lindqvist', company: 'Brandywine Hardware', email: 'priya.lindqvist@example.com', phone: '+1 610 555-0369', city: 'Harrisburg', invoiceCount: 7, status: 'Active' },
  { id: 'CUST-0291', name: 'Caleb Norwood', company: 'Poconos Outfitters', email: 'caleb.norwood@example.com', phone: '+1 215 555-0398', city: 'Erie', invoiceCount: 14, status: 'Active' },
  { id: 'CUST-0302', name: 'Elena Ruska', company: 'Delaware Works', email: 'elena.ruska@example.com', phone: '+1 412 555-0427', city: 'Philadelphia', invoiceCount: 21, status: 'Inactive' },
  { id: 'CUST-0310', name: 'Hector Bramley', company: 'Schuylkill Metalcraft', email: 'hector.bramley@example.com', phone: '+1 610 555-0456', city: 'Pittsburgh', invoiceCount: 3, status: 'Active' },
  { id: 'CUST-0317', name: 'Iris Wexford', company: 'Mon Valley Repairs', email: 'iris.wexford@example.com', phone: '+1 215 555-0485', city: 'Allentown', invoiceCount: 10, status: 'Active' },
  { id: 'CUST-0324', name: 'Jamal Ostrander', company: 'Juniata Farms', email: 'jamal.ostrander@example.com', phone: '+1 412 555-0514', city: 'Harrisburg', invoiceCount: 17, status: 'Active' },
  { id: 'CUST-0331', name: 'Kira Mansell', company: 'Conestoga Contractors', email: 'kira.mansell@example.com', phone: '+1 610 555-0543', city: 'Erie', invoiceCount: 4, status: 'Active' },
  { id: 'CUST-0339', name: 'Leo Thackeray', company: 'Bucks County Tools', email: 'leo.thackeray@example.com', phone: '+1 215 555-0572', city: 'Philadelphia', invoiceCount: 6, status: 'Active' },
  { id: 'CUST-0346', name: 'Mina Desrosiers', company: 'Ohio River Logistics', email: 'mina.desrosiers@example.com', phone: '+1 412 555-0601', city: 'Pittsburgh', invoiceCount: 13, status: 'Inactive' },
  { id: 'CUST-0354', name: 'Noah Quill', company: 'Penn Forest Rentals', email: 'noah.quill@example.com', phone: '+1 610 555-0630', city: 'Philadelphia', invoiceCount: 20, status: 'Active' },
  { id: 'CUST-0362', name: 'Olga Prewitt', company: 'Blue Ridge Install', email: 'olga.prewitt@example.com', phone: '+1 215 555-0659', city: 'Philadelphia', invoiceCount: 2, status: 'Active' },
  { id: 'CUST-0370', name: 'Pablo Everly', company: 'Cumberland Fixtures', email: 'pablo.everly@example.com', phone: '+1 412 555-0688', city: 'Pittsburgh', invoiceCount: 9, status: 'Active' },
  { id: 'CUST-0377', name: 'Quinn Harlan', company: 'Laurel Highlands HVAC', email: 'quinn.harlan@example.com', phone: '+1 610 555-0717', city: 'Philadelphia', invoiceCount: 16, status: 'Active' },
  { id: 'CUST-0385', name: 'Rosa Tamsin', company: 'Wissahickon Studio', email: 'rosa.tamsin@example.com', phone: '+1 215 555-0746', city: 'Pittsburgh', invoiceCount: 13, status: 'Inactive' },
  { id: 'CUST-0392', name: 'Simon Achterberg', company: 'Presque Isle Services', email: 'simon.achterberg@example.com', phone: '+1 412 555-0775', city: 'Allentown', invoiceCount: 5, status: 'Active' },
  { id: 'CUST-0401', name: 'Tara Kelloway', company: 'Kittatinny Roofing', email: 'tara.kelloway@example.com', phone: '+1 610 555-0804', city: 'Harrisburg', invoiceCount: 12, status: 'Active' },
];
