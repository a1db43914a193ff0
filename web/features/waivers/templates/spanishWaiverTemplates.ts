import { VOLUNTARY_AGREEMENT_CLAUSE } from './voluntaryAgreementClause';
import { waiverField } from './waiverField';
import type { WaiverTemplate } from './WaiverTemplate';

const agreement = VOLUNTARY_AGREEMENT_CLAUSE.es;

export const SPANISH_WAIVER_TEMPLATES: readonly WaiverTemplate[] = [
  {
    id: 'delivery-damage',
    language: 'es',
    title: 'Daños a la propiedad durante la entrega',
    summary: 'Exime a la empresa de los daños incidentales a la propiedad del cliente durante la entrega.',
    fields: [waiverField('accessNotes', 'Condiciones de acceso (opcional)', 'Escaleras, puerta angosta, entrada empinada…', { long: true, optional: true })],
    clauses: [
      {
        heading: 'Reconocimiento de las condiciones de entrega',
        text: 'El Cliente reconoce que el lugar de entrega puede presentar condiciones de acceso difíciles, incómodas o complicadas, entre ellas, sin limitarse a: pasillos estrechos, escaleras, puertas angostas, superficies irregulares, entradas de vehículos empinadas, ascensores con restricciones de tamaño, estacionamiento limitado u otros obstáculos físicos que puedan complicar el proceso de entrega. {accessNotes}',
      },
      {
        heading: 'Liberación de responsabilidad por daños a la propiedad',
        text: 'Por medio del presente, el Cliente libera, exonera y exime a {business}, a sus empleados, agentes, personal de entrega y contratistas de toda responsabilidad, reclamación, demanda o causa de acción por cualquier daño a la propiedad del Cliente (incluidos, entre otros, paredes, pisos, puertas, marcos de puertas, barandas, jardines u otras estructuras) que pueda producirse durante el proceso de entrega.',
      },
      {
        heading: 'Asunción de riesgos',
        text: 'El Cliente comprende y asume todos los riesgos asociados con la entrega en el lugar indicado. El Cliente reconoce que el personal de entrega hará esfuerzos razonables para entregar la mercancía de forma segura, pero que las limitaciones físicas del espacio de entrega pueden ocasionar un contacto incidental con la propiedad circundante.',
      },
      {
        heading: 'Responsabilidades del Cliente',
        text: 'El Cliente se compromete a: (a) asegurar un camino despejado y accesible para la entrega; (b) informar al personal de entrega de cualquier peligro u obstrucción que conozca; (c) retirar los objetos frágiles o de valor del camino de entrega antes de la entrega; y (d) estar presente, o contar con la presencia de un representante autorizado, en el momento de la entrega.',
      },
      {
        heading: 'Alcance de la exoneración',
        text: 'Esta exoneración se aplica únicamente a los daños a la propiedad que puedan producirse durante el proceso de entrega. Esta exoneración no libera a la Empresa de responsabilidad por daños a la propia mercancía comprada, ni por lesiones causadas por negligencia grave o conducta dolosa.',
      },
      agreement,
    ],
  },
  {
    id: 'declined-service',
    language: 'es',
    title: 'Servicio recomendado rechazado',
    summary: 'Deja constancia de que el cliente rechazó un servicio o reemplazo que el técnico recomendó.',
    fields: [
      waiverField('recommendation', 'Servicio recomendado', 'Reemplazar ambas llantas traseras (banda de rodadura a 2/32")'),
      waiverField('reason', 'Motivo de la recomendación', 'Banda de rodadura por debajo del mínimo legal; riesgo de hidroplaneo', { long: true }),
    ],
    clauses: [
      { heading: 'Recomendación', text: '{business} recomendó el siguiente servicio: {recommendation}. Motivo: {reason}' },
      {
        heading: 'Decisión del Cliente',
        text: 'El Cliente ha sido informado de la recomendación y de las posibles consecuencias de no realizarla, y ha decidido rechazar el servicio en este momento.',
      },
      {
        heading: 'Liberación de responsabilidad',
        text: 'El Cliente libera a {business}, a sus empleados y a sus técnicos de toda responsabilidad por daños, fallas o lesiones que resulten del servicio rechazado, y entiende que es posible que las garantías relacionadas no sean aplicables.',
      },
      agreement,
    ],
  },
  {
    id: 'as-is-sale',
    language: 'es',
    title: 'Venta tal como está',
    summary: 'Para artículos usados, de caja abierta o de liquidación que se venden sin garantía.',
    fields: [
      waiverField('items', 'Artículos vendidos tal como están', 'Llanta todoterreno usada 265/70R17, banda de rodadura de 6/32"', { long: true }),
      waiverField('condition', 'Estado conocido', 'Raspón leve en el costado; pinchazo reparado'),
    ],
    clauses: [
      { heading: 'Artículos', text: 'El Cliente compra los siguientes artículos “tal como están”: {items}' },
      {
        heading: 'Estado',
        text: 'Se ha informado al Cliente que los artículos presentan el siguiente estado: {condition}. El Cliente ha tenido la oportunidad de inspeccionarlos antes de la compra.',
      },
      {
        heading: 'Sin garantía',
        text: 'Los artículos se venden sin garantía alguna, expresa o implícita, incluida cualquier garantía de comerciabilidad o de idoneidad para un fin determinado. Todas las ventas de artículos tal como están son definitivas y están sujetas a la política de la tienda de no realizar reembolsos monetarios.',
      },
      agreement,
    ],
  },
  {
    id: 'warranty-decline',
    language: 'es',
    title: 'Garantía extendida rechazada',
    summary: 'Confirma que al cliente se le ofreció una garantía extendida y que la rechazó.',
    fields: [waiverField('coverage', 'Cobertura ofrecida', 'Protección contra riesgos en carretera por 3 años')],
    clauses: [
      { heading: 'Oferta', text: '{business} ofreció al Cliente la siguiente cobertura extendida para los artículos de la factura indicada: {coverage}.' },
      {
        heading: 'Rechazo',
        text: 'El Cliente ha rechazado esta cobertura y entiende que las reparaciones o los reemplazos que esta habría cubierto serán responsabilidad del Cliente, salvo cuando se aplique la garantía estándar del fabricante.',
      },
      agreement,
    ],
  },
  {
    id: 'installation',
    language: 'es',
    title: 'Liberación de responsabilidad por instalación',
    summary: 'Para instalaciones con piezas que aporta el cliente o en vehículos con condiciones preexistentes.',
    fields: [
      waiverField('work', 'Trabajo realizado', 'Montar y balancear cuatro llantas aportadas por el cliente'),
      waiverField('conditions', 'Condiciones preexistentes observadas', 'Tuercas de rueda corroídas; rin delantero izquierdo doblado', { long: true }),
    ],
    clauses: [
      { heading: 'Trabajo realizado', text: '{work}' },
      { heading: 'Condiciones preexistentes', text: 'Antes de comenzar, se observaron las siguientes condiciones y se informaron al Cliente: {conditions}' },
      {
        heading: 'Liberación de responsabilidad',
        text: 'El Cliente libera a {business} de toda responsabilidad por daños derivados de las condiciones anteriores o de defectos en las piezas aportadas por el Cliente. La mano de obra del servicio realizado sigue cubierta por la garantía estándar de mano de obra de la tienda.',
      },
      agreement,
    ],
  },
];
