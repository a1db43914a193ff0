import { DEMO_PHOTOS } from '../storefront/demo/demoPhotos';

export type OrderStatus = 'Pending' | 'Shipped' | 'Delivered';

export interface CommerceDemoOrder {
  id: string;
  customer: string;
  date: string;
  status: OrderStatus;
  total: number;
  deliveryMethod: string;
  address: string;
  deliveryDate: string;
  store: 'main' | 'north' | 'express';
}

export interface CommerceDemoCustomer {
  id: string;
  name: string;
  email: string;
  city: string;
  segment: 'VIP' | 'Frequent' | 'New' | 'Inactive';
  marketing: string;
  consentChannels: string[];
  deliveryMethod: string;
  address: string;
  deliveryEta: string;
  lifetimeSpend: number;
  orders: number;
}

export interface CommerceDemoPromotion {
  id: string;
  type: string;
  title: string;
  code: string;
  expiration: string;
  minSpend: number;
  terms: string;
  image?: string;
}

const STANDARD = 'QMH Standard Delivery';
const EXPRESS = 'Express Next-Day Courier';
const PICKUP = 'Store Pickup';
const LOCAL = 'Santo Domingo Local Courier';
const STORE_ADDRESS = { main: 'Av. Winston Churchill 1099, Santo Domingo', north: 'Calle del Sol 31, Santiago', express: 'Calle El Conde 210, Santo Domingo' } as const;

type OrderRow = [number, string, string, OrderStatus, number, string, string, CommerceDemoOrder['store']];

// Newest first: number, customer, date, status, total, delivery, address (pickup: the store's), store.
const ORDER_ROWS: readonly OrderRow[] = [
  [10482, 'María Fernández', '2026-09-28', 'Pending', 428.5, EXPRESS, 'Calle Duarte 44, Santo Domingo', 'main'],
  [10481, 'Luis Ortega', '2026-09-28', 'Pending', 189.99, STANDARD, 'Av. 27 de Febrero 210, Santo Domingo', 'north'],
  [10480, 'Ana Castillo', '2026-09-27', 'Shipped', 735.25, LOCAL, 'Av. Lope de Vega 12, Santo Domingo', 'express'],
  [10479, 'Pedro Jiménez', '2026-09-27', 'Delivered', 64.99, PICKUP, '', 'main'],
  [10478, 'Carmen Rosario', '2026-09-26', 'Pending', 312, STANDARD, 'Calle Restauración 8, Santiago', 'north'],
  [10477, 'Jorge Medina', '2026-09-26', 'Delivered', 245, EXPRESS, 'Av. Independencia 55, Santo Domingo', 'express'],
  [10476, 'Rosa Almonte', '2026-09-25', 'Shipped', 139.5, STANDARD, 'Calle Las Flores 3, La Romana', 'main'],
  [10475, 'Daniel Ortiz', '2026-09-25', 'Delivered', 92, PICKUP, '', 'north'],
  [10474, 'Lucía Herrera', '2026-09-24', 'Pending', 549, LOCAL, 'Av. Sarasota 40, Santo Domingo', 'express'],
  [10473, 'Miguel Santos', '2026-09-24', 'Shipped', 84.25, STANDARD, 'Calle Beller 17, Puerto Plata', 'main'],
  [10472, 'Sofía Peralta', '2026-09-23', 'Shipped', 329, EXPRESS, 'Av. Estrella Sadhalá 90, Santiago', 'north'],
  [10471, 'Andrés Cruz', '2026-09-23', 'Delivered', 68, PICKUP, '', 'express'],
  [10470, 'Patricia Gómez', '2026-09-22', 'Delivered', 418.75, STANDARD, 'Calle El Sol 120, Santiago', 'main'],
  [10469, 'Ramón Díaz', '2026-09-22', 'Pending', 189.99, LOCAL, 'Av. Máximo Gómez 77, Santo Domingo', 'north'],
  [10468, 'Elena Vargas', '2026-09-21', 'Delivered', 245, EXPRESS, 'Calle Hostos 9, Santo Domingo', 'express'],
  [10467, 'Tomás Reyes', '2026-09-21', 'Shipped', 79.5, STANDARD, 'Calle Mella 61, San Cristóbal', 'main'],
  [10466, 'Isabel Núñez', '2026-09-20', 'Delivered', 139.5, PICKUP, '', 'north'],
  [10465, 'Víctor Polanco', '2026-09-20', 'Delivered', 612.4, LOCAL, 'Av. Núñez de Cáceres 300, Santo Domingo', 'express'],
  [10464, 'Gabriela Mota', '2026-09-19', 'Pending', 92, STANDARD, 'Calle Padre Billini 14, Santo Domingo', 'main'],
  [10463, 'Héctor Batista', '2026-09-18', 'Delivered', 329, EXPRESS, 'Av. Juan Pablo Duarte 5, Santiago', 'north'],
  [10462, 'Natalia Paredes', '2026-09-18', 'Shipped', 84.25, STANDARD, 'Calle Sánchez 22, Bávaro', 'express'],
  [10461, 'Óscar Liriano', '2026-09-17', 'Delivered', 549, PICKUP, '', 'main'],
  [10460, 'Verónica Taveras', '2026-09-16', 'Pending', 64.99, LOCAL, 'Calle Cervantes 48, Santo Domingo', 'north'],
  [10459, 'Francisco Abreu', '2026-09-16', 'Pending', 245, STANDARD, 'Av. Bolívar 101, Santo Domingo', 'express'],
  [10458, 'Laura Cabrera', '2026-09-15', 'Shipped', 418.75, EXPRESS, 'Calle 16 de Agosto 7, Santiago', 'main'],
  [10457, 'Ricardo Féliz', '2026-09-14', 'Delivered', 139.5, STANDARD, 'Av. España 33, Santo Domingo Este', 'north'],
  [10456, 'Marta Guzmán', '2026-09-14', 'Delivered', 68, PICKUP, '', 'express'],
  [10455, 'Samuel Brito', '2026-09-13', 'Shipped', 189.99, LOCAL, 'Calle Arzobispo Meriño 19, Santo Domingo', 'main'],
  [10454, 'Claudia Soto', '2026-09-12', 'Delivered', 92, STANDARD, 'Av. Hispanoamericana 64, Santiago', 'north'],
  [10453, 'Esteban Mejía', '2026-09-11', 'Pending', 329, EXPRESS, 'Calle Espaillat 2, Santo Domingo', 'express'],
  [10452, 'Paula Rosario', '2026-09-10', 'Delivered', 84.25, STANDARD, 'Calle Duarte 118, Higüey', 'main'],
  [10451, 'Alberto Vicente', '2026-09-09', 'Shipped', 245, PICKUP, '', 'north'],
  [10450, 'Teresa Lora', '2026-09-08', 'Delivered', 549, LOCAL, 'Av. Anacaona 15, Santo Domingo', 'express'],
  [10449, 'Iván Castro', '2026-09-07', 'Delivered', 79.5, STANDARD, 'Calle Santomé 30, San Pedro de Macorís', 'main'],
  [10448, 'Rebeca Marte', '2026-09-06', 'Shipped', 139.5, EXPRESS, 'Av. Circunvalación 88, Santiago', 'north'],
  [10447, 'Hugo Sánchez', '2026-09-06', 'Delivered', 68, PICKUP, '', 'express'],
];

const MONTHS = ['Jan', 'Feb', 'Mar', 'Apr', 'May', 'Jun', 'Jul', 'Aug', 'Sep', 'Oct', 'Nov', 'Dec'];
const deliveryText = (date: string, days: number) => {
  const day = new Date(`${date}T12:00:00`);
  day.setDate(day.getDate() + days);
  return `${MONTHS[day.getMonth()]} ${day.getDate()}, ${day.getFullYear()}`;
};

export const COMMERCE_DEMO_ORDERS: readonly CommerceDemoOrder[] = ORDER_ROWS.map(([number, customer, date, status, total, deliveryMethod, address, store]) => ({
  id: `#QMH-${number}`,
  customer,
  date,
  status,
  total,
  deliveryMethod,
  address: address || STORE_ADDRESS[store],
  deliveryDate: deliveryText(date, deliveryMethod === EXPRESS ? 1 : deliveryMethod === PICKUP ? 0 : 3),
  store,
}));

const customer = (id: string, name: string, email: string, city: string, segment: CommerceDemoCustomer['segment'], marketing: string, deliveryMethod: string, address: string, deliveryEta: string, lifetimeSpend: number, orders: number): CommerceDemoCustomer => ({
  id,
  name,
  email,
  city,
  segment,
  marketing,
  consentChannels: marketing === 'Not Subscribed' ? [] : (/\(([^)]+)\)/.exec(marketing)?.[1] ?? '').split(' & '),
  deliveryMethod,
  address,
  deliveryEta,
  lifetimeSpend,
  orders,
});

export const COMMERCE_DEMO_CUSTOMERS: readonly CommerceDemoCustomer[] = [
  customer('C-101', 'María Fernández', 'maria.fernandez@example.com', 'Santo Domingo', 'VIP', 'Marketing Opted-In (Email & SMS)', EXPRESS, 'Calle Duarte 44, Santo Domingo, DR', 'Sep 29, 2026', 4820.4, 31),
  customer('C-102', 'Luis Ortega', 'luis.ortega@example.com', 'Santiago', 'Frequent', 'Marketing Opted-In (Email)', STANDARD, 'Av. 27 de Febrero 210, Santo Domingo, DR', 'Oct 1, 2026', 1890.75, 14),
  customer('C-103', 'Ana Castillo', 'ana.castillo@example.com', 'Santo Domingo', 'VIP', 'Marketing Opted-In (Email & WhatsApp)', LOCAL, 'Av. Lope de Vega 12, Santo Domingo, DR', 'Ready tomorrow', 6310.2, 42),
  customer('C-104', 'Pedro Jiménez', 'pedro.jimenez@example.com', 'Santo Domingo', 'New', 'Marketing Opted-In (WhatsApp)', PICKUP, STORE_ADDRESS.main, 'Ready today', 64.99, 1),
  customer('C-105', 'Carmen Rosario', 'carmen.rosario@example.com', 'Santiago', 'Frequent', 'Marketing Opted-In (Email & SMS)', STANDARD, 'Calle Restauración 8, Santiago, DR', 'Oct 1, 2026', 2240, 17),
  customer('C-106', 'Jorge Medina', 'jorge.medina@example.com', 'Santo Domingo', 'Frequent', 'Not Subscribed', EXPRESS, 'Av. Independencia 55, Santo Domingo, DR', 'No delivery scheduled', 1415.5, 11),
  customer('C-107', 'Rosa Almonte', 'rosa.almonte@example.com', 'La Romana', 'New', 'Marketing Opted-In (Email)', STANDARD, 'Calle Las Flores 3, La Romana, DR', 'Sep 30, 2026', 139.5, 1),
  customer('C-108', 'Daniel Ortiz', 'daniel.ortiz@example.com', 'Santiago', 'VIP', 'Marketing Opted-In (Email & WhatsApp)', PICKUP, STORE_ADDRESS.north, 'Ready today', 5120.9, 36),
  customer('C-109', 'Lucía Herrera', 'lucia.herrera@example.com', 'Santo Domingo', 'Frequent', 'Marketing Opted-In (WhatsApp)', LOCAL, 'Av. Sarasota 40, Santo Domingo, DR', 'Ready tomorrow', 1980.3, 12),
  customer('C-110', 'Miguel Santos', 'miguel.santos@example.com', 'Puerto Plata', 'New', 'Not Subscribed', STANDARD, 'Calle Beller 17, Puerto Plata, DR', 'Sep 27, 2026', 84.25, 1),
  customer('C-111', 'Teresa Lora', 'teresa.lora@example.com', 'Santo Domingo', 'Inactive', 'Not Subscribed', LOCAL, 'Av. Anacaona 15, Santo Domingo, DR', 'No delivery scheduled', 910, 6),
  customer('C-112', 'Hugo Sánchez', 'hugo.sanchez@example.com', 'Santo Domingo', 'Inactive', 'Marketing Opted-In (Email)', PICKUP, STORE_ADDRESS.express, 'No delivery scheduled', 372.8, 4),
];

export const COMMERCE_DEMO_PROMOTIONS: readonly CommerceDemoPromotion[] = [
  { id: 'P-01', type: 'Discount Voucher / Coupon', title: 'Workshop Week 15% Off', code: 'TOOLS15', expiration: '2026-10-08', minSpend: 150, terms: 'Valid once per customer on power tools; not combinable with other vouchers.', image: DEMO_PHOTOS.driver },
  { id: 'P-02', type: 'Content Banner (Hero)', title: 'New Cordless Lineup', code: 'Homepage hero', expiration: '2026-10-31', minSpend: 0, terms: 'Shown to all visitors of the storefront home page while stock lasts.', image: DEMO_PHOTOS.cabinet },
  { id: 'P-03', type: 'Discount Voucher / Coupon', title: 'Free Delivery Over $300', code: 'SHIPFREE', expiration: '2026-11-15', minSpend: 300, terms: 'Standard delivery only, within the delivery areas of the shop.', image: DEMO_PHOTOS.jack },
  { id: 'P-04', type: 'Announcement Bar', title: 'Store Pickup Ready in 2 Hours', code: 'All visitors', expiration: '2026-11-30', minSpend: 0, terms: 'Orders placed before 4 PM are ready for pickup the same day.' },
  { id: 'P-05', type: 'Content Banner (Hero)', title: 'Safety Gear Essentials', code: 'Category hero', expiration: '2026-10-20', minSpend: 0, terms: 'Displayed on the safety category while the campaign runs.', image: DEMO_PHOTOS.gloves },
  { id: 'P-06', type: 'Discount Voucher / Coupon', title: 'Automotive $25 Off', code: 'AUTO25', expiration: '2026-11-05', minSpend: 200, terms: 'Applies to automotive products; one voucher per order.', image: DEMO_PHOTOS.tire },
];
